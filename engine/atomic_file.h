// Replacing a file as a whole or not at all: the contents go to a temporary
// file beside the target, of a unique name and created afresh (nothing
// planted there, a link or a FIFO, is ever opened), every write and the
// close are checked, the data is flushed to disk, and only then is it
// renamed over the target. Any failure (a full disk, an I/O error) removes
// the temporary file and leaves the target as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Empty on success, else what went wrong. A target that exists and is not a
// regular file (a folder, a FIFO, a device, a link) is refused, not replaced.
std::string replaceFile(const std::filesystem::path& target, std::string_view contents);

}  // namespace engine
