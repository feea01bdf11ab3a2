// The game of this page, for the test hook; null while the page loads.
#pragma once

#include "game/game.h"

namespace trivia::web {

const Game* runningGame();

}  // namespace trivia::web
