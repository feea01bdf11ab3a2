#include "engine/sdl/picture_loader.h"

#include "engine/sdl/picture_pixels.h"

namespace engine::sdl {

PictureLoader::PictureLoader(int threads)
{
    initialiseImageCodecs();
    if (threads < 1) threads = 1;
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
}

void PictureLoader::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (auto& thread : m_threads) thread.join();
    m_threads.clear();
    const std::lock_guard lock(m_mutex);
    m_jobs.clear();
}

void PictureLoader::request(const std::filesystem::path& file)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping || m_jobs.count(file) != 0) return;
        m_jobs.emplace(file, Job{});
        m_queue.push_back(file);
    }
    m_wake.notify_one();
}

bool PictureLoader::requested(const std::filesystem::path& file) const
{
    const std::lock_guard lock(m_mutex);
    return m_jobs.count(file) != 0;
}

SurfacePtr PictureLoader::take(const std::filesystem::path& file)
{
    std::unique_lock lock(m_mutex);
    const auto it = m_jobs.find(file);
    if (it == m_jobs.end()) return nullptr;
    m_finished.wait(lock, [&] { return it->second.done; });
    SurfacePtr surface = std::move(it->second.surface);
    m_jobs.erase(it);
    return surface;
}

void PictureLoader::work()
{
    const SdlThreadState state;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        const std::filesystem::path file = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        SurfacePtr surface = decodePicture(file);
        lock.lock();
        auto& job = m_jobs.at(file);
        job.surface = std::move(surface);
        job.done = true;
        m_finished.notify_all();
    }
}

}  // namespace engine::sdl
