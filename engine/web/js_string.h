// Strings handed over from the browser's side: the script allocates them
// with malloc, and this takes ownership.
#pragma once

#include <optional>
#include <string>

namespace engine::web {

// Copies and frees a string the script returned; null means "none".
std::optional<std::string> takeJsString(char* text);

}  // namespace engine::web
