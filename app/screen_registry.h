// Makes the screen for an identifier: "start", "ques1".."ques50", "next",
// "sceneRestart". Unknown identifiers give nothing.
#pragma once

#include <memory>
#include <string>

#include "game/game.h"
#include "engine/screen_manager.h"

namespace trivia {

std::unique_ptr<engine::Screen> makeScreen(Game& game, const std::string& id);

// True for the identifiers makeScreen knows.
bool isScreenId(const std::string& id);

// True while one of the fifty question screens is the screen on display.
bool isQuestionOnDisplay(const Game& game);

}  // namespace trivia
