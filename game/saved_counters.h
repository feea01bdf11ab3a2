// The three saved counters: stores "skips", "removes" and "hints", each with
// one whole number under the key of the same name. Every change of a stored
// value is saved at once.
#pragma once

#include <memory>
#include <string>

#include "game/game_state.h"
#include "engine/store.h"
#include "engine/system.h"

namespace trivia {

constexpr int counterSeed = 50;

// How the counters' stores are written (the first line names the game).
const engine::StoreFormat& counterFormat();

struct SavedCounters {
    std::unique_ptr<engine::Store> myData1;  // "skips"
    std::unique_ptr<engine::Store> myData2;  // "removes"
    std::unique_ptr<engine::Store> myData3;  // "hints"
};

// Opens the stores, reads them into the game state and seeds every absent
// value with 50 (a stored 0 stays 0). Writes the values to the console.
SavedCounters loadCounters(engine::StoreFiles& files, GameState& state, engine::Console& console);

// Puts `value` under the store's own name and saves it. A failed save leaves
// the game running; it is reported on the debugging console only.
void saveCounter(engine::Store& store, int value, engine::Console& console);

}  // namespace trivia
