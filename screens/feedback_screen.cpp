#include "screens/feedback_screen.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "content/question_catalogue.h"
#include "engine/animation.h"
#include "engine/text_layout.h"
#include "screens/decoration.h"
#include "screens/palette.h"
#include "screens/praise.h"

namespace trivia {

namespace {
// The verdict stands no further than this above the score, and this far
// above its frame at the least, whichever text is drawn.
constexpr double verdictAboveScore = 250, verdictGap = 40;
// The top of the room for the verdict: under the stage's valance.
constexpr double verdictRoomTop = 120;
// The score's frame stands this far above the portrait's medallion.
constexpr double cameoGap = 100;
// The card's frame: in from the backdrop's sides, and its top and foot.
constexpr double cardInset = 18, cardTop = 96, cardFoot = 70;
// The praise's banner: never narrower than this, its ends this far beyond it.
constexpr double leastBanner = 440, bannerTail = 46, leastBannerTail = 24;

// Where the portrait's medallion stands on "tavro5.jpg", which is drawn from
// the title screen's layout: under the lettering and never above the middle
// line, above the footlights; its stars' top, its centre, the foot of its rim
// and its half width.
struct Cameo {
    double top, y, bottom, halfWidth;
};
Cameo cameoOn(double h)
{
    constexpr double above = 397, below = 355, halfWidth = 285, letteringBottom = 543;
    const double top = std::max(letteringBottom + std::round((h - 1200) * 0.12) + 28, h / 2 + 8);
    const double bottom = h - 376;
    const double scale = std::min(1.0, (bottom - top) / (above + below));
    const double y = (top + bottom) / 2 + (above - below) / 2 * scale;
    return {y - above * scale, y, y + below * scale, halfWidth * scale};
}

// The tallest verdict, praise or consolation, as drawn.
double tallestVerdict(const engine::FontMetrics& metrics)
{
    double tallest = 0;
    for (int n = 1; n <= praiseCount; ++n) {
        const auto& row = praisePhrase(n);
        tallest = std::max(tallest, engine::layoutText(metrics, fonts::chalk, row.size, row.text, 0).height);
    }
    for (int n = 1; n <= consolationCount; ++n)
        tallest = std::max(tallest, engine::layoutText(metrics, fonts::plain, 60, consolation(n), 650).height);
    return tallest;
}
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

    // The backdrop framed as a card: a fine gold line inside its edges, from
    // under the stage's valance to above its floor, a rivet at each corner.
    {
        const double left = 30 + cardInset, right = w - 30 - cardInset, top = cardTop, bottom = h - cardFoot;
        const auto line = [&](double x, double y, double lw, double lh) {
            decoration::goldBar(view(), "cardFrameLine", x, y, lw, lh, 0.55);
        };
        line(w / 2, top, right - left, 2);
        line(w / 2, bottom, right - left, 2);
        line(left, (top + bottom) / 2, 2, bottom - top);
        line(right, (top + bottom) / 2, 2, bottom - top);
        for (const double x : {left, right})
            for (const double y : {top, bottom}) decoration::rivet(view(), "cardFrameRivet", x, y);
    }

    const bool right = state.isCorrect;
    if (right) {
        state.numberCorrect += 1;
        visit().after(cheerDelayMs, [this] { play(); });
    }
    // One column: the verdict, the score a little above the middle, the
    // portrait's medallion and Next, with even room between them. Where the
    // medallion stands high (the squarer screens) the score and the verdict
    // rise with it.
    const std::string scoreLine = std::to_string(state.numberCorrect) + " /50 Correct";
    const auto& metrics = m_game.eng.stage.metrics();
    if (m_tallestVerdict == 0) m_tallestVerdict = tallestVerdict(metrics);
    const auto scoreSize = engine::layoutText(metrics, fonts::plain, 65, scoreLine, 0);
    const double frameHeight = scoreSize.height + 16, frameWidth = std::max(420.0, scoreSize.width + 80);
    const Cameo cameo = cameoOn(h);
    const double scoreY = std::min(h / 2 - 50, cameo.top - cameoGap - frameHeight / 2);
    const double frameTop = scoreY - frameHeight / 2;
    const double verdictY =
        std::min(frameTop - verdictGap - m_tallestVerdict / 2,
                 std::max((verdictRoomTop + frameTop) / 2, scoreY - verdictAboveScore));
    drawVerdict(right, verdictY);
    state.isCorrect = true;

    auto score = decoration::shadowedText(view(), "score", scoreLine, fonts::plain, 65, 0, palette::cream, w / 2,
                                          scoreY);
    score->setAccess(engine::Role::Status, spokenScore(state.numberCorrect));
    // The score reads as a line on a playbill: a fine gold rule above and below.
    decoration::lineFrame(view(), "scoreFrame", w / 2, score->y(), frameWidth, frameHeight);
    // The medallion set on a gold rule as wide as the score's frame, where
    // it is small enough to leave the rule some length on either side.
    const double ruleStart = cameo.halfWidth + 18, ruleEnd = frameWidth / 2;
    if (ruleEnd - ruleStart >= 40) {
        for (const double side : {-1.0, 1.0}) {
            decoration::goldBar(view(), "cameoRule", w / 2 + side * (ruleStart + ruleEnd) / 2, cameo.y,
                                ruleEnd - ruleStart, 3, 0.85);
            decoration::rivet(view(), "cameoRivet", w / 2 + side * ruleEnd, cameo.y);
        }
    }

    layNextButton();
}

void FeedbackScreen::drawVerdict(bool right, double y)
{
    const double w = m_game.w;
    std::shared_ptr<engine::Text> text;
    if (right) {
        const auto& praise = praisePhrase(m_game.eng.random.uniform(1, praiseCount));
        const std::string phrase(praise.text);
        const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::chalk, praise.size, phrase, 0);
        // The phrase on a ribbon banner, wide enough for the shortest to read
        // as a headline; for the longest its ends are shorter, so that it
        // stays inside the card's frame.
        const double room = w - 60 - 2 * cardInset - 16, wanted = std::max(leastBanner, size.width + 110);
        const double tail = std::clamp((room - wanted) / 2, leastBannerTail, bannerTail);
        const double bannerWidth = std::min(room - 2 * tail, wanted), bannerHeight = size.height + 34;
        decoration::burst(view(), "praiseBurst", w / 2, y, bannerWidth + 2 * tail, bannerHeight + 20, room);
        decoration::ribbon(view(), "praiseBanner", w / 2, y, bannerWidth, bannerHeight, tail);
        text = decoration::outlinedText(view(), "praise", phrase, fonts::chalk, praise.size, 0, palette::gold,
                                        palette::amber, w / 2, y);
    } else {
        const std::string line(consolation(m_game.eng.random.uniform(1, consolationCount)));
        const auto size = engine::layoutText(m_game.eng.stage.metrics(), fonts::plain, 60, line, 650);
        decoration::glow(view(), "consolationGlow", w / 2, y, size.width, size.height, w - 60 - 2 * cardInset - 16);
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
