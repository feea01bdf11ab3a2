#include "screens/restart_screen.h"

#include "content/question_catalogue.h"
#include "screens/decoration.h"

namespace trivia {

namespace {
constexpr double loadingRise = 2;
}  // namespace

void RestartScreen::create()
{
    auto& view = this->view();
    const double w = m_game.w, h = m_game.h;
    view.newImage("env1.jpg", w, h)->setPosition(w / 2, h / 2);
    auto picture = view.newImage("tavro5.jpg", w, h);
    picture->setPosition(w / 2, h / 2);
    picture->setAlpha(0.2);
    auto card = view.newRect(500, 100, 35);
    card->setName("loadingCard");
    card->setFill({0, 0, 0});
    card->setAlpha(0.5);
    card->setPosition(w / 2, h / 2 - 60);
    // The card framed as a ticket, its lettering on a dark edge, set a
    // little high so the descenders and the shadow clear the lower rule.
    decoration::lineFrame(view, "loadingFrame", w / 2, h / 2 - 60, 500 - 2 * 30, 100 - 2 * 8.5);
    auto loading = decoration::outlinedText(view, "loading", "Loading...", fonts::chalk, 70, 0, engine::Color{},
                                            engine::Color{0.62, 0.58, 0.52}, w / 2, h / 2 - 60 - loadingRise);
    loading->setAccess(engine::Role::Status);
}

void RestartScreen::willEnter()
{
    auto& screens = m_game.eng.screens;
    m_game.releaseQuestions();
    screens.release("next");
    screens.release("reward");  // the dialog module is no screen; releasing it is harmless
}

void RestartScreen::enter()
{
    visit().after(400, [this] { story(); });
}

void RestartScreen::story()
{
    // `level` is read now, when the timer fires.
    const auto level = m_game.state.level;
    if (!level || *level < 1 || *level > QuestionCatalogue::count) return;
    m_game.eng.screens.open(QuestionCatalogue::screenFor(*level), 100);
}

}  // namespace trivia
