// The restart screen "sceneRestart": a short "Loading..." card, then the
// question that `level` names, rebuilt from scratch.
#pragma once

#include "game/game.h"

namespace trivia {

class RestartScreen final : public engine::Screen {
public:
    explicit RestartScreen(Game& game) : m_game(game) {}
    void create() override;
    void willEnter() override;
    void enter() override;

private:
    void story();
    Game& m_game;
};

}  // namespace trivia
