// The title screen "start". Loading it begins a new game's state.
#pragma once

#include <memory>

#include "app/game.h"

namespace trivia {

class TitleScreen final : public engine::Screen {
public:
    explicit TitleScreen(Game& game);  // load: the per-game resets
    void create(engine::Group& view) override;
    void enter() override;

private:
    void startA(engine::TouchPhase phase);
    void reviewGame(engine::TouchPhase phase);

    Game& m_game;
    engine::Group* m_view = nullptr;
    std::shared_ptr<engine::Button> m_start, m_review;
};

}  // namespace trivia
