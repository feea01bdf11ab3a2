// Reading a whole file only when it is an ordinary file of a sane size. A
// FIFO, a device or a socket would block or never end, and a huge file
// would cost seconds and gigabytes; both are refused before a byte is read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileContents {
    enum class Outcome { Read, Absent, Refused };
    Outcome outcome = Outcome::Absent;
    std::string bytes;    // the whole file when read
    std::string problem;  // why it was refused, for a console line

    bool read() const { return outcome == Outcome::Read; }
};

enum class Links { Follow, Refuse };

// Reads `path` whole. Refused: not a regular file, larger than `maxBytes`,
// a final symbolic link when links are refused, or an error while reading.
FileContents readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::Follow);

}  // namespace engine
