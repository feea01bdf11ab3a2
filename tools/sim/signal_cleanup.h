// SIGINT and SIGTERM end the driver without leaving its temporary data
// folder behind. The signals are blocked in every thread and taken by a
// watcher thread of their own; it waits until no command is running (the
// `busy` lock), removes the folder and exits with status 128 + the signal.
#pragma once

#include <filesystem>
#include <mutex>

namespace trivia::sim {

class SignalCleanup final {
public:
    SignalCleanup();  // before any other thread starts, so that all inherit the blocked signals
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    std::mutex& busy();
    // The folder to remove on a signal (empty: none). Call with busy() held.
    void removeOnSignal(std::filesystem::path folder);
};

}  // namespace trivia::sim
