// The out-of-counters dialog "reward": a panel over whatever screen is on
// display. Play sets skips, removes and hints to 5, saves them and returns
// to the title; Cancel closes the dialog.
#pragma once

#include <memory>

#include "app/game.h"

namespace trivia {

class RewardDialog final {
public:
    explicit RewardDialog(Game& game) : m_game(game) {}
    void pay();  // opens the dialog; ignored while it is already open
    bool isOpen() const { return m_panel != nullptr; }

private:
    void buy(engine::TouchPhase phase);
    void cancel(engine::TouchPhase phase);
    void player();
    void close();
    void setAnswersEnabled(bool enabled);

    Game& m_game;
    std::shared_ptr<engine::Group> m_panel;
};

}  // namespace trivia
