#include "tools/sim/signal_cleanup.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace trivia::sim {

namespace {
// One per process, and never destroyed: the watcher may still be waiting
// while the process exits.
std::mutex& busyLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}
std::filesystem::path& folderToRemove()
{
    static auto* folder = new std::filesystem::path;
    return *folder;
}

sigset_t endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
}  // namespace

SignalCleanup::SignalCleanup()
{
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) return;
        busyLock().lock();
        std::error_code error;
        if (!folderToRemove().empty()) std::filesystem::remove_all(folderToRemove(), error);
        _exit(128 + signal);
    }).detach();
}

std::mutex& SignalCleanup::busy() { return busyLock(); }

void SignalCleanup::removeOnSignal(std::filesystem::path folder) { folderToRemove() = std::move(folder); }

}  // namespace trivia::sim
