// The desktop game: a real window, SDL_Renderer drawing, SDL_mixer sound,
// links through the system. The game hands in its start-up and a few rules;
// nothing here knows about trivia.
//
// What the desktop backend does for each service:
// - drawing: the window's renderer (the GPU's when the machine has one,
//   SDL's software renderer into the window otherwise), letterboxed, 30 fps,
//   a frame drawn only when the stage changed or the window needs one;
// - touches: the left mouse button and fingers, one touch at a time;
// - sound: SDL_mixer, silent without a sound device;
// - stores: one file per store in SDL's per-user folder for the program;
// - ads: a labelled test interstitial over the game (no real advertising);
// - links: the desktop's browser; status bar and immersive mode: nothing.
// A launch without a display prints one line on stderr and returns 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/fonts.h"

namespace engine::sdl {

struct GameHooks {
    std::string title;                                          // window title
    std::function<ContentArea(int pixelWidth, int pixelHeight)> contentArea;
    std::function<bool(double pixelsPerUnit)> highResolution;   // use "@2x" pictures?
    Color margin{0, 0, 0};                                      // the window outside the content area
    FontFiles fonts;
    std::vector<std::string> firstPictures;  // decoded on worker threads while the window comes up
    std::function<void(Engine&)> startUp;    // runs once the engine is ready
    std::function<void(Engine&, const std::string& key)> keyPressed;  // a key pressed, by its name ("F5")
    std::function<void(Engine&)> shutDown;   // runs before the engine goes: drop what refers to it
};

// For a program that watches the game run (the launch benchmark); the game
// itself runs with the defaults.
struct RunOptions {
    // Called after every turn of the frame loop, the first frame's included;
    // returning false ends the run.
    std::function<bool(Engine&)> afterFrame;
};

int runGame(const GameHooks& hooks, const RunOptions& options = {});

}  // namespace engine::sdl
