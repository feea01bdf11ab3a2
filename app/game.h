// What the game shares beyond the platform: the game state, the saved
// counters, the sounds, the shared button slots and the dialog module. One
// instance lives from start-up to the end of the process and is handed to
// every screen.
#pragma once

#include <memory>

#include "app/button_slots.h"
#include "app/game_state.h"
#include "app/saved_counters.h"
#include "engine/engine.h"

namespace trivia {

class RewardDialog;

// The three font roles of the game.
namespace fonts {
inline constexpr const char* marker = "marker felt";
inline constexpr const char* chalk = "chalkduster";
inline constexpr const char* plain = "arial";
}  // namespace fonts

struct Sounds {
    engine::SoundId click = -1;
    engine::SoundId cheers = -1;
};

struct Game {
    explicit Game(engine::Engine& engine);
    ~Game();

    engine::Engine& eng;
    double w, h;  // content width and height
    GameState state;
    SavedCounters counters;
    Sounds sounds;
    ButtonSlots slots;
    std::unique_ptr<RewardDialog> reward;

    void playClick() { eng.audio.play(sounds.click, engine::Audio::anyFreeChannel, 0, -1); }
    void save(engine::Store& store, int value) { saveCounter(store, value, eng.console); }
};

}  // namespace trivia
