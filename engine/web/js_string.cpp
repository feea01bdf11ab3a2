#include "engine/web/js_string.h"

#include <cstdlib>

namespace engine::web {

std::optional<std::string> takeJsString(char* text)
{
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace engine::web
