// A random tester on the headless driver: it taps random visible buttons and
// random points, presses buttons and releases them elsewhere, presses one
// button hundreds of times in a row, and waits random times, across whole
// games, restarts and the dialog, and checks the game's invariants after
// every event. Seeded, so a
// fault can be replayed; the events are kept as driver script lines.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "tools/sim/simulator.h"

namespace trivia::monkey {

struct Report {
    std::uint64_t events = 0;
    std::uint64_t games = 0;   // games that reached the title again through the final score or Play
    std::uint64_t faults = 0;
};

class Monkey final {
public:
    Monkey(std::uint64_t seed, std::ostream& log);
    // Runs `events` events; stops at the first fault (printing the seed and
    // the last events as a driver script).
    Report run(std::uint64_t events);

private:
    std::vector<std::string> nextGesture();  // one or more driver commands
    std::string testerOpening();
    void forgetAnswersFrom(int level);
    void apply(const std::string& command);
    bool check(std::string& why);
    void observeScreens();
    void fault(const std::string& why);

    std::uint64_t m_seed;
    std::ostream& m_log;
    engine::Random m_random;
    std::unique_ptr<sim::Simulator> m_sim;
    std::deque<std::string> m_recent;
    Report m_report;

    // What this game has done so far.
    std::optional<std::string> m_lastScreen;
    std::set<int> m_answered;     // levels whose feedback screen was entered this game
    int m_answeredAgain = 0;      // answers forgotten because a tester went back to an earlier question
    int m_lastNumberCorrect = 0;
    bool m_reachedFinal = false;
};

}  // namespace trivia::monkey
