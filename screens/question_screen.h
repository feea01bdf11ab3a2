// A question screen, "ques1".."ques50": one kind of screen, fed by its record.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/game.h"
#include "content/question_catalogue.h"

namespace trivia {

class QuestionScreen final : public engine::Screen {
public:
    // Wrong-answer overlay stays up this long before the feedback screen opens.
    static constexpr engine::Ms wrongDelayMs = 1200;

    QuestionScreen(Game& game, const QuestionRecord& record);  // load: level, answeredWrong
    void create() override;
    void enter() override;

private:
    void answerA(int position, engine::TouchPhase phase);  // position 1..4, top to bottom
    void hintA(engine::TouchPhase phase);
    void youLose();
    void layAnswers();
    void layHint();
    void nameHint();
    double wrongY(double height) const;
    void layClueCard(double x, double y);
    std::shared_ptr<engine::Group> coverClue(double y, double width, double height);

    Game& m_game;
    const QuestionRecord& m_record;
    bool m_answeredWrong = false;
    int m_hintsShown = 0;
    std::array<std::shared_ptr<engine::Button>, 4> m_answers;
    std::array<std::shared_ptr<engine::Text>, 4> m_answerTexts;
    std::shared_ptr<engine::Button> m_hint;
    std::shared_ptr<engine::Image> m_spentKey;
    std::shared_ptr<engine::Text> m_hintNumber;
    std::shared_ptr<engine::Text> m_question, m_clue;
    // Each wrong answer's veil and shade, "WRONG!" and the answer picked,
    // lifted above the shade.
    struct Overlay {
        std::shared_ptr<engine::Rect> veil, shade;
        std::shared_ptr<engine::Group> band;  // only where "WRONG!" covers the clue
        std::shared_ptr<engine::Text> wrong;
        std::shared_ptr<engine::Group> lift;
    };
    std::vector<Overlay> m_overlays;
    int m_picked = 0;  // the wrong answer released last
};

}  // namespace trivia
