// The desktop game. It takes no options and reads no environment.
#include "app/desktop_game.h"

int main()
{
    std::unique_ptr<trivia::Game> game;
    return engine::sdl::runGame(trivia::desktopHooks(game));
}
