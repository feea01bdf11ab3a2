#include "screens/feedback_screen.h"

#include <algorithm>

#include <string>

#include "content/question_catalogue.h"
#include "engine/animation.h"
#include "engine/text_layout.h"
#include "screens/decoration.h"
#include "screens/palette.h"
#include "screens/praise.h"

namespace trivia {

namespace {
constexpr double verdictAboveScore = 300;
// The praise's banner: never narrower than this, its ends this far beyond it.
constexpr double leastBanner = 440, bannerTail = 46;
}  // namespace

FeedbackScreen::FeedbackScreen(Game& game) : m_game(game) { m_game.eng.system.setImmersiveSticky(); }

bool FeedbackScreen::isAdvertisementLevel(int level) { return level >= 6 && level <= 48 && level % 6 == 0; }

// Everything is drawn on entry, into the visit's own layer, so each visit
// starts from an empty view.
void FeedbackScreen::enter()
{
    auto& eng = m_game.eng;
    auto& state = m_game.state;

    m_game.releaseQuestions();
    const int level = state.level.value_or(0);
    if (isAdvertisementLevel(level)) eng.ads.showInterstitial();

    const double w = m_game.w, h = m_game.h;
    view().newImage("env1.jpg", w, h)->setPosition(w / 2, h / 2);
    auto picture = view().newImage("tavro5.jpg", w, h);
    picture->setPosition(w / 2, h / 2);
    picture->setAlpha(0.4);
    auto backdrop = view().newRect(w - 60, h - 60, 30);
    backdrop->setName("backdrop");
    backdrop->setFill(palette::black);
    backdrop->setAlpha(0.5);
    backdrop->setPosition(w / 2, h / 2);

    const bool right = state.isCorrect;
    if (right) {
        state.numberCorrect += 1;
        visit().after(cheerDelayMs, [this] { play(); });
    }
    drawVerdict(right);
    state.isCorrect = true;

    auto score = decoration::shadowedText(view(), "score", std::to_string(state.numberCorrect) + " /50 Correct",
                                          fonts::plain, 65, 0, palette::cream, w / 2, h / 2 - 50);
    score->setAccess(engine::Role::Status, spokenScore(state.numberCorrect));
    // The score reads as a line on a playbill: a fine gold rule above and below.
    decoration::lineFrame(view(), "scoreFrame", w / 2, score->y(), std::max(420.0, score->width() + 80),
                          score->height() + 16);

    layNextButton();
}

void FeedbackScreen::drawVerdict(bool right)
{
    const double w = m_game.w, h = m_game.h;
    // A quarter down, or on tall screens no further than this above the
    // score, so the two read together rather than across an empty field.
    const double y = std::max(h / 4, h / 2 - 50 - verdictAboveScore);
    std::shared_ptr<engine::Text> text;
    if (right) {
        const auto& praise = praisePhrase(m_game.eng.random.uniform(1, praiseCount));
        const std::string phrase(praise.text);
        const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::chalk, praise.size, phrase, 0);
        // The phrase on a ribbon banner, wide enough for the shortest to read
        // as a headline and within the backdrop for the longest.
        const double bannerWidth = std::min(w - 60 - 2 * bannerTail - 20, std::max(leastBanner, size.width + 110));
        const double bannerHeight = size.height + 34;
        decoration::burst(view(), "praiseBurst", w / 2, y, bannerWidth + 2 * bannerTail, bannerHeight + 20, w - 60);
        decoration::ribbon(view(), "praiseBanner", w / 2, y, bannerWidth, bannerHeight, bannerTail);
        text = decoration::outlinedText(view(), "praise", phrase, fonts::chalk, praise.size, 0, palette::gold,
                                        palette::amber, w / 2, y);
    } else {
        const std::string line(consolation(m_game.eng.random.uniform(1, consolationCount)));
        const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::plain, 60, line, 650);
        decoration::glow(view(), "consolationGlow", w / 2, y, size.width, size.height, w - 60);
        text = decoration::shadowedText(view(), "consolation", line, fonts::plain, 60, 650, palette::cream, w / 2, y);
    }
    text->setAccess(engine::Role::Status);
}

void FeedbackScreen::layNextButton()
{
    const double w = m_game.w, h = m_game.h;
    m_next = view().newButton("next1.png", 420, 130, visit().touches([this](engine::TouchPhase p) { nextA(p); }));
    m_next->setName("nextButton");
    m_next->setAccess(engine::Role::Button, "Next");
    m_next->setPosition(-400 + 420 / 2, h - 200);  // left edge at -400: only 20 units show
    m_next->setEnabled(false);
    m_game.slots.set(1, m_next, visit().lifetime());
    visit().tween(m_next, engine::Property::X, w / 2, slideMs, [this] { groupie(); });
}

void FeedbackScreen::play()
{
    auto& audio = m_game.eng.audio;
    audio.setVolume(cheerChannel, 0.2);
    audio.play(m_game.sounds.cheers, cheerChannel, 0, 4000);
    audio.fadeOut(cheerChannel, 4000);
}

void FeedbackScreen::groupie()
{
    if (m_next) m_next->setEnabled(true);
}

void FeedbackScreen::nextA(engine::TouchPhase phase)
{
    if (phase == engine::TouchPhase::Began) {
        m_game.playClick();
        m_next->scaleBy(1.2);  // grows on every press, never shrinks back
    } else if (phase == engine::TouchPhase::Ended) {
        m_next->setEnabled(false);  // first, so that one tap moves on once
        // A level no question screen set (only a tester can make one) starts the run over.
        const int level = std::max(0, m_game.state.level.value_or(0));
        if (level >= QuestionCatalogue::count)
            m_finalScore = std::make_unique<FinalScore>(m_game, visit());
        else
            m_game.eng.screens.open(QuestionCatalogue::screenFor(level + 1), 500);
    }
}

void FeedbackScreen::exit()
{
    // A cheer still sounding ends at once.
    m_game.eng.audio.rewind(cheerChannel);
    m_game.eng.audio.stop(cheerChannel);
    m_next.reset();
    // The final score sequence ended with the visit; its panels are gone.
    m_finalScore.reset();
}

}  // namespace trivia
