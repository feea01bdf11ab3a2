// The desktop game. It takes no options and reads no environment.
#include <memory>

#include "app/config.h"
#include "app/startup.h"
#include "engine/sdl/sdl_game.h"
#include "screens/reward_dialog.h"
#include "screens/screen_registry.h"

int main()
{
    std::unique_ptr<trivia::Game> game;
    engine::sdl::GameHooks hooks;
    hooks.title = "Houdini Trivia";
    hooks.contentArea = trivia::contentAreaFor;
    hooks.highResolution = trivia::usesHighResolution;
    hooks.fonts = trivia::gameFonts();
    hooks.firstPictures = trivia::titlePictures();
    hooks.startUp = [&](engine::Engine& engine) { game = trivia::startUp(engine); };
    // Testers and the publisher reach the recovery screens from the keyboard,
    // only while a question is on display.
    hooks.keyPressed = [&](engine::Engine& engine, engine::sdl::Key key) {
        if (!game || !trivia::isQuestionOnDisplay(*game)) return;
        if (key == engine::sdl::Key::F5) engine.screens.open("sceneRestart");
        if (key == engine::sdl::Key::F6) game->reward->pay();
    };
    return engine::sdl::runGame(hooks);
}
