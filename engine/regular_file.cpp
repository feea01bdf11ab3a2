#include "engine/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

FileContents refused(std::string problem) { return {FileContents::Outcome::Refused, {}, std::move(problem)}; }
}  // namespace

FileContents readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links)
{
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting for one; the type check below then refuses it.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    const Descriptor file{::open(path.c_str(), flags)};
    if (file.fd < 0) {
        if (errno == ENOENT) return {};
        if (errno == ELOOP) return refused("a symbolic link");
        return refused(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refused(S_ISDIR(info.st_mode) ? "a folder" : "not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return refused("larger than " + std::to_string(maxBytes) + " bytes");

    // Read one byte past the limit: a file that grew since fstat is caught too.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(std::strerror(errno));
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
        if (filled > maxBytes) return refused("larger than " + std::to_string(maxBytes) + " bytes");
        if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    bytes.resize(filled);
    return {FileContents::Outcome::Read, std::move(bytes), {}};
}

}  // namespace engine
