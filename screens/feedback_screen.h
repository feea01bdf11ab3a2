// The feedback screen "next", between two questions: praise and a cheer or a
// consolation, the running score, and the Next button that slides in. After
// question 50 the Next button starts the final score sequence instead.
#pragma once

#include <memory>

#include "game/game.h"
#include "screens/final_score.h"

namespace trivia {

class FeedbackScreen final : public engine::Screen {
public:
    static constexpr int cheerChannel = 16;
    static constexpr engine::Ms cheerDelayMs = 100;
    static constexpr engine::Ms slideMs = 1000;

    explicit FeedbackScreen(Game& game);  // load: asks again for immersive mode
    void enter() override;
    void exit() override;

    static bool isAdvertisementLevel(int level);

private:
    void drawVerdict(bool right, double y);  // y: its centre
    void layNextButton();
    void play();
    void groupie();
    void nextA(engine::TouchPhase phase);

    Game& m_game;
    double m_tallestVerdict = 0;  // measured once, on the first entry
    std::shared_ptr<engine::Button> m_next;
    std::unique_ptr<FinalScore> m_finalScore;
};

}  // namespace trivia
