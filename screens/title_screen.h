// The title screen "start". Loading it begins a new game's state.
#pragma once

#include <memory>

#include "game/game.h"

namespace trivia {

class TitleScreen final : public engine::Screen {
public:
    explicit TitleScreen(Game& game);  // load: the per-game resets
    void create() override;
    void enter() override;

private:
    void startA(engine::TouchPhase phase);
    void reviewGame(engine::TouchPhase phase);

    Game& m_game;
    std::shared_ptr<engine::Button> m_start, m_review;
};

}  // namespace trivia
