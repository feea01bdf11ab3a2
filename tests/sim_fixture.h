// A game on the headless backend for tests, with helpers to run driver
// commands and read the state back as JSON.
#pragma once

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/sim/simulator.h"

namespace testing_support {

struct SimGame {
    explicit SimGame(trivia::sim::Options options = {}) : sim(options) {}
    // Runs commands separated by newlines or semicolons.
    void run(const std::string& script)
    {
        std::string commands = script;
        for (char& c : commands)
            if (c == ';') c = '\n';
        std::istringstream in(commands);
        std::ostringstream out;
        for (std::string line; std::getline(in, line);) sim.execute(line, out);
    }
    nlohmann::json state() const { return nlohmann::json::parse(sim.stateJson()); }
    nlohmann::json dump() const { return nlohmann::json::parse(sim.dumpJson()); }
    // The topmost drawn object of that name, or null.
    nlohmann::json object(const std::string& name) const
    {
        nlohmann::json found;
        const auto all = dump();
        for (const auto& o : all["objects"])
            if (o["name"] == name) found = o;
        return found;
    }
    trivia::sim::Simulator sim;
};

}  // namespace testing_support
