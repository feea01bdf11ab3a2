// The out-of-counters dialog "reward": a panel over whatever screen is on
// display. Play sets skips, removes and hints to 5, saves them and returns
// to the title; Cancel closes the dialog.
#pragma once

#include <memory>

#include "engine/lifetime.h"
#include "game/game.h"

namespace trivia {

class RewardDialog final : public Dialog {
public:
    explicit RewardDialog(Game& game) : m_game(game) {}
    ~RewardDialog() override;  // takes its panel down
    RewardDialog(const RewardDialog&) = delete;
    RewardDialog& operator=(const RewardDialog&) = delete;

    void pay() override;  // opens the dialog; ignored while it is already open
    bool isOpen() const override { return m_panel != nullptr; }

private:
    void buy(engine::TouchPhase phase);
    void cancel(engine::TouchPhase phase);
    void player();
    void close();
    void setAnswersEnabled(bool enabled);

    Game& m_game;
    std::shared_ptr<engine::Group> m_panel;
    std::unique_ptr<engine::Lifetime> m_shown;  // while the panel is up: its buttons' handlers
};

}  // namespace trivia
