#include "screens/question_screen.h"

#include <algorithm>
#include <string>

#include "engine/text_layout.h"
#include "screens/decoration.h"
#include "screens/palette.h"

namespace trivia {

namespace {

// Distances of the controls' centres from the bottom edge, so that a taller
// screen gains its extra room between the question and the answers.
constexpr double answerFromBottom[4] = {620, 500, 380, 260};
constexpr double hintFromBottom = 140;
constexpr double hintCountFromBottom = 60;
constexpr double spentKeyAlpha = 0.3;
constexpr double shadeVeilAlpha = 0.4;

// "WRONG!" stands this far down while that clears the question; where the
// question's block reaches lower (tall phones), it stands this gap below it.
constexpr double wrongTextY = 400;
constexpr double wrongSize = 95;

// The number label's top-left corner.
constexpr double labelLeft = 64, labelTop = 26;
constexpr double labelTabPadX = 12, labelTabPadY = 2;
constexpr double wrongGap = 12;
// The clue's size, and its card's margins round it.
constexpr double clueSize = 40;
constexpr double cluePadX = 28, cluePadY = 8;

double top(const engine::DisplayObject& o) { return o.y() - o.height() / 2; }
double bottom(const engine::DisplayObject& o) { return o.y() + o.height() / 2; }

}  // namespace

QuestionScreen::QuestionScreen(Game& game, const QuestionRecord& record) : m_game(game), m_record(record)
{
    m_game.state.level = m_record.number;
    m_answeredWrong = false;
}

void QuestionScreen::create()
{
    auto& view = this->view();
    // The title is loaded afresh (and resets the game) when it is next opened.
    m_game.eng.screens.release("start");

    const double w = m_game.w, h = m_game.h;
    view.newImage("env1.jpg", w, h)->setPosition(w / 2, h / 2);
    auto picture = view.newImage(std::string(m_record.picture), w, h);
    picture->setPosition(w / 2, h / 2);
    picture->setAlpha(0.4);

    // The number label on a small dark tab, so it reads where the valance's
    // rope runs behind it.
    const auto labelSize = engine::layoutText(m_game.eng.stage.metrics(), fonts::marker, 30,
                                              std::string(m_record.label), 0);
    auto tab = view.newRect(labelSize.width + 2 * labelTabPadX, labelSize.height + 2 * labelTabPadY,
                            (labelSize.height + 2 * labelTabPadY) / 2);
    tab->setName("labelTab");
    tab->setFill(palette::shadow);
    tab->setAlpha(0.8);
    tab->setPosition(labelLeft + labelSize.width / 2, labelTop + labelSize.height / 2);
    auto label = view.newText(std::string(m_record.label), fonts::marker, 30);
    label->setName("label");
    label->setAccess(engine::Role::Text, "Question " + std::to_string(m_record.number) + " of " +
                                             std::to_string(QuestionCatalogue::count));
    label->setFill(palette::cream);
    // Top-left corner, just inside the wrong-answer shade's rounded corner,
    // so that the shade dims it whole rather than cutting through it.
    label->setPosition(labelLeft + label->width() / 2, labelTop + label->height() / 2);
}

void QuestionScreen::enter()
{
    const double w = m_game.w, h = m_game.h;
    // Shadowed, as the question picture may lie faintly behind its last lines.
    m_question = decoration::shadowedText(view(), "question", std::string(m_record.questionText), fonts::marker,
                                          m_record.questionFontSize, 800, palette::cream, w / 2, h / 6);
    m_question->setAccess(engine::Role::Heading);

    layAnswers();
    m_hintsShown = m_game.state.Hints;
    layHint();
}

void QuestionScreen::layAnswers()
{
    const double w = m_game.w, h = m_game.h;
    for (int position = 1; position <= 4; ++position) {
        const auto i = static_cast<std::size_t>(position - 1);
        const double y = h - answerFromBottom[i];
        auto button = view().newButton("template.png", 700, 100,
                                       visit().touches([this, position](engine::TouchPhase p) { answerA(position, p); }));
        button->setName("answer" + std::to_string(position));
        button->setAccess(engine::Role::Button, std::string(m_record.answerTexts[i]));
        button->setPosition(w / 2, y);
        auto text = view().newText(std::string(m_record.answerTexts[i]), fonts::marker, m_record.answerFontSizes[i]);
        text->setName("answer" + std::to_string(position) + "Text");
        text->setFill(palette::ink);
        text->setPosition(w / 2, y);
        m_answers[i] = button;
        m_answerTexts[i] = text;
        m_game.slots.set(position, button, visit().lifetime());
    }
}

void QuestionScreen::layHint()
{
    const double w = m_game.w, h = m_game.h;
    // Beneath the button, shown once its hint is spent: the key, dimmed, in
    // the button's place, so that the count under it still says what it counts.
    if (m_game.state.Hints > 0) {
        m_spentKey = view().newImage("hints.png", 120, 100);
        m_spentKey->setName("spentKey");
        m_spentKey->setAlpha(spentKeyAlpha);
        m_spentKey->setPosition(w / 2, h - hintFromBottom);
        m_spentKey->setVisible(false);
    }
    m_hint = view().newButton("hints.png", 120, 100, visit().touches([this](engine::TouchPhase p) { hintA(p); }));
    m_hint->setName("hint");
    m_hint->setPosition(w / 2, h - hintFromBottom);
    m_hintNumber = view().newText(std::to_string(m_hintsShown), fonts::marker, 40);
    m_hintNumber->setName("hintNumberText");
    nameHint();
    m_hintNumber->setFill(palette::cream);
    m_hintNumber->setPosition(w / 2, h - hintCountFromBottom);
    if (m_game.state.Hints == 0) {
        m_hint->setVisible(false);
        m_hint->setEnabled(false);
        m_hintNumber->setVisible(false);
    }
}

// The hint button says how many hints are left, as the count under it shows.
void QuestionScreen::nameHint()
{
    m_hint->setAccess(engine::Role::Button, "Hint, " + std::to_string(m_hintsShown) + " left");
}

void QuestionScreen::answerA(int position, engine::TouchPhase phase)
{
    const bool right = position == m_record.rightAnswer;
    if (phase == engine::TouchPhase::Began) {
        m_game.playClick();
        m_answers[static_cast<std::size_t>(position - 1)]->setTint(right ? palette::rightTint : palette::wrongTint);
    } else if (phase == engine::TouchPhase::Ended) {
        if (right)
            m_game.eng.screens.open("next");  // isCorrect stays as it is: false after a wrong answer
        else {
            m_picked = position;
            youLose();
        }
    }
}

void QuestionScreen::youLose()
{
    const double w = m_game.w, h = m_game.h;
    // The screen round the shade is dimmed too, so its margin reads as part
    // of one darkened screen rather than a bright frame round a card.
    auto veil = decoration::veil(view(), "shadeVeil", w, h, shadeVeilAlpha);
    auto shade = view().newRect(w - 100, h - 40, 25);
    shade->setName("shade");
    shade->setFill(palette::black);
    shade->setAlpha(0.7);
    shade->setPosition(w / 2, h / 2);
    // The shade dims the whole screen but for the answer picked: a copy of
    // its red plate and label stands above the shade, so the player reads
    // what was wrong.
    const auto picked = static_cast<std::size_t>(m_picked - 1);
    auto lift = decoration::lift(view(), "pickLift", *m_answers[picked], *m_answerTexts[picked]);
    const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::marker, wrongSize, "WRONG!", 0);
    const double y = wrongY(size.height);
    auto band = coverClue(y, size.width, size.height);
    auto wrong = view().newText("WRONG!", fonts::marker, wrongSize);
    wrong->setName("wrongText");
    wrong->setAccess(engine::Role::Status);
    wrong->setFill(palette::wrongRed);
    wrong->setPosition(w / 2, y);
    m_overlays.push_back({veil, shade, band, wrong, lift});

    m_answeredWrong = true;
    m_game.state.isCorrect = false;

    // A timer of this visit: if the player has answered right and moved on
    // meanwhile, or the screen is being left, it never fires, so it cannot
    // pull the player back or count a point for a question never answered.
    visit().after(wrongDelayMs, [this] { m_game.eng.screens.open("next"); });
}

// The centre of a "WRONG!" this tall: never across the question's lines,
// and never cutting through a clue on display: below it where the top
// answer leaves room, otherwise laid over it whole.
double QuestionScreen::wrongY(double height) const
{
    const double half = height / 2;
    double y = std::max(wrongTextY, m_question ? bottom(*m_question) + wrongGap + half : 0.0);
    if (!m_clue) return y;
    if (y - half >= bottom(*m_clue) || y + half <= top(*m_clue)) return y;
    const double belowClue = bottom(*m_clue) + wrongGap + half;
    const double room = m_answers[0] ? top(*m_answers[0]) - wrongGap : m_game.h;
    if (belowClue + half <= room) return belowClue;
    return std::max(m_clue->y(), y);
}

// Where "WRONG!" has no room but over the clue, a dark band under it hides
// the whole clue and its card, so no letters show round "WRONG!"'s sides.
std::shared_ptr<engine::Group> QuestionScreen::coverClue(double y, double width, double height)
{
    if (!m_clue || y - height / 2 >= bottom(*m_clue) || y + height / 2 <= top(*m_clue)) return nullptr;
    const double left = std::min(m_clue->x() - m_clue->width() / 2 - cluePadX, m_game.w / 2 - width / 2 - cluePadX);
    const double upper = std::min(top(*m_clue) - cluePadY, y - height / 2);
    const double lower = std::max(bottom(*m_clue) + cluePadY, y + height / 2);
    // A card like the clue's own, opaque: "WRONG!" reads as laid on the
    // clue's plate.
    auto band = view().newGroup();
    band->setName("wrongPlate");
    decoration::card(*band, "wrongBand", m_game.w / 2, (upper + lower) / 2, m_game.w - 2 * left, lower - upper, 1);
    return band;
}

// A dark card under the clue, so it reads on the picture it may lie across;
// it never reaches up over the question's last line.
void QuestionScreen::layClueCard(double x, double y)
{
    const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::marker, clueSize,
                                         std::string(m_record.hintText), 0);
    double cardTop = y - size.height / 2 - cluePadY;
    const double cardBottom = y + size.height / 2 + cluePadY;
    if (m_question) cardTop = std::max(cardTop, bottom(*m_question) + 2);
    if (cardBottom - cardTop < size.height / 2) return;  // no room: the shadow alone carries it
    decoration::card(view(), "clueCard", x, (cardTop + cardBottom) / 2, size.width + 2 * cluePadX,
                     cardBottom - cardTop);
}

void QuestionScreen::hintA(engine::TouchPhase phase)
{
    if (phase != engine::TouchPhase::Began) return;
    m_game.playClick();
    if (m_game.state.Hints <= 0) return;

    m_game.state.Hints -= 1;
    m_game.save(*m_game.counters.myData3, m_game.state.Hints);
    m_hint->removeSelf();  // one hint per question
    if (m_spentKey) m_spentKey->setVisible(true);
    m_hintsShown -= 1;
    m_hintNumber->setText(std::to_string(m_hintsShown));
    nameHint();

    const double w = m_game.w, h = m_game.h;
    layClueCard(w / 2, h / 4 + m_record.hintOffset);
    m_clue = decoration::shadowedText(view(), "clue", std::string(m_record.hintText), fonts::marker, clueSize, 0,
                                      palette::gold, w / 2, h / 4 + m_record.hintOffset);
    m_clue->setAccess(engine::Role::Text, "Hint: " + std::string(m_record.hintText));

    if (m_answeredWrong && !m_overlays.empty()) {
        const Overlay last = m_overlays.back();
        m_overlays.pop_back();
        last.veil->removeSelf();
        if (last.band) last.band->removeSelf();
        last.shade->removeSelf();
        last.lift->removeSelf();
        last.wrong->removeSelf();
    }
}

}  // namespace trivia
