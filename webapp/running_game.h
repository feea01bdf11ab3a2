// What the page's program shares between its start-up and, in the test
// build, the test hook.
#pragma once

#include "engine/engine.h"
#include "game/game.h"

namespace trivia::web {

// The game of this page; null while the page loads.
const Game* runningGame();

// The services the game runs on, made from the web backend's: the same ones
// in the players' build; in the test build, wrapped to note what the game asks.
engine::Services servicesForGame(const engine::Services& backend);

}  // namespace trivia::web
