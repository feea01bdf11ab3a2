// The end of a game, drawn above the feedback screen after question 50: the
// result panel with the score and a rating, then the review panel, then back
// to the title. Both panels lie above every screen, and belong to a span
// within the feedback screen's visit: they stop acting when that visit ends
// and leave the stage with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scope.h"
#include "game/game.h"

namespace trivia {

// The rating for a final score: the first threshold reached decides.
std::string ratingFor(int numberCorrect);

// The score line as a screen reader says it: "N of 50 correct".
std::string spokenScore(int numberCorrect);

class FinalScore final {
public:
    static constexpr engine::Ms countdownMs = 4000;

    FinalScore(Game& game, engine::Scope& visit);  // starts the sequence within the visit
    FinalScore(const FinalScore&) = delete;
    FinalScore& operator=(const FinalScore&) = delete;

    bool finished() const { return !m_result && !m_review; }

private:
    void buildResult();
    void buildReview();
    void countdown();
    void group_hide(engine::TouchPhase phase);    // Yes: to the review, with an advertisement
    void group_hide_1(engine::TouchPhase phase);  // No: to the review
    void showReview();
    void reviewGame(engine::TouchPhase phase);
    void restart_game(engine::TouchPhase phase);

    Game& m_game;
    std::shared_ptr<engine::Group> m_result, m_review;  // result_group, reward_group
    double m_yesY = 0, m_noY = 0;                       // where countdown lays Yes and No
    std::shared_ptr<engine::Image> m_waitCrest;         // in their place until then,
    std::vector<std::shared_ptr<engine::Rect>> m_waitStuds;  // or these, lit one a second
    engine::Scope m_scope;  // its panels, timer and touch handlers; taken down with the sequence
};

}  // namespace trivia
