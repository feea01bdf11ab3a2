// The desktop game: a real window, SDL_Renderer drawing, SDL_mixer sound,
// links through the system. The game hands in its start-up and a few rules;
// nothing here knows about trivia.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/fonts.h"

namespace engine::sdl {

enum class Key { F5, F6 };

struct GameHooks {
    std::string title;                                          // window title
    std::function<ContentArea(int pixelWidth, int pixelHeight)> contentArea;
    std::function<bool(double pixelsPerUnit)> highResolution;   // use "@2x" pictures?
    FontFiles fonts;
    std::vector<std::string> firstPictures;  // decoded on worker threads while the window comes up
    std::function<void(Engine&)> startUp;    // runs once the engine is ready
    std::function<void(Engine&, Key)> keyPressed;
};

// Measurement and pacing options for the launch benchmark; the game itself
// runs with the defaults.
struct RunOptions {
    bool exitAfterFirstFrame = false;
    double idleSeconds = 0;            // > 0: stay this long after the first frame, then exit
    std::function<void(Engine&)> afterStartUp;  // e.g. move to a question screen before measuring
    std::function<void(double firstFrameMs, double idleCpuPercent)> report;
};

int runGame(const GameHooks& hooks, const RunOptions& options = {});

}  // namespace engine::sdl
