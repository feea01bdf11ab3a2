/*
 * Remembers keys, not messages, for the whole process; the mutex is held through the write, so
 * lines from different threads stay apart.
 */
#include "engine/sdl/log_once.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine::sdl {

void logOnce(const std::string& key, const std::string& message)
{
    static std::mutex mutex;
    static std::set<std::string> seen;
    const std::lock_guard lock(mutex);
    if (!seen.insert(key).second) return;
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

}  // namespace engine::sdl
