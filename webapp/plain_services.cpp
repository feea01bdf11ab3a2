// The players' build: the game runs on the web backend's services as they are.
#include "webapp/running_game.h"

namespace trivia::web {

engine::Services servicesForGame(const engine::Services& backend) { return backend; }

}  // namespace trivia::web
