// Decodes picture files on worker threads, so that the pictures of the first
// frame are ready by the time the window and renderer are. The render
// thread takes the finished surfaces and uploads them as textures (only it
// may touch the renderer).
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class PictureLoader final {
public:
    explicit PictureLoader(int threads);
    ~PictureLoader() { stop(); }
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Starts decoding a file in the background; asking twice decodes once.
    void request(const std::filesystem::path& file);
    // Whether a file was requested and not yet taken.
    bool requested(const std::filesystem::path& file) const;
    // Waits for a requested file and hands over its surface (null when it
    // could not be decoded, or was never requested).
    SurfacePtr take(const std::filesystem::path& file);
    // Ends the worker threads (after the decodes under way) and drops every
    // surface not taken; later requests are ignored.
    void stop();

private:
    struct Job {
        bool done = false;
        SurfacePtr surface;
    };
    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_finished;
    std::deque<std::filesystem::path> m_queue;
    std::map<std::filesystem::path, Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace engine::sdl
