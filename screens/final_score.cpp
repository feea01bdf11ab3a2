#include "screens/final_score.h"

#include <algorithm>

#include "content/question_catalogue.h"
#include "game/store_link.h"
#include "screens/decoration.h"
#include "screens/palette.h"

namespace trivia {

namespace {

constexpr double wrapWidth = 650;
constexpr double veilAlpha = 0.5;      // over the margin of the feedback screen around a panel
constexpr double ruleInset = 14, ruleThickness = 2;
constexpr double dividerWidth = 320, reviewCrestWidth = 500;
// The lettering's capitals stand this much of its size; on a plate they take
// at most this much of its height, so that they stay well inside the plate's
// inner border (9 % in from its edges).
constexpr double capitalHeight = 0.68;
constexpr double plateCapitalRoom = 0.5;
// The Yes button of the result panel, near the bottom, and the No below it.
constexpr double yesWidth = 300, yesHeight = 80, noWidth = 200, noHeight = 50, yesNoGap = 24;
// The top of the crimson field under the heading: just inside the gold rule.
// The heading's line box stands a little above it, since its letters start
// well below the top of their line.
constexpr double headerTop = 20 + ruleInset + 12, titleRise = 2, headerFoot = 10;
// The column under the heading: even gaps, the one under No (to the gold
// rule) this much larger, so Yes and No stand clear of the panel's foot.
constexpr double footWeight = 1.15;
// The crest above the rating: no taller than the first, and left out where
// it would be smaller than the second (it then holds Yes and No's place
// while they are still to come). The rating's centre stays this far above
// the middle, whatever stands above it.
constexpr double maxCrestHeight = 340, leastCrestHeight = 230, ratingAboveMiddle = 12;
constexpr double maxWaitCrestHeight = 300, leastWaitCrestHeight = 150, waitCrestMargin = 60;
// Where it does not, a row of gold studs holds their place, one lit for each
// second of the wait.
constexpr int waitStuds = 4;
constexpr double waitStudSpacing = 52, dimStud = 0.3, waitRuleLength = 90;

// The black panel over the whole content area but a margin, with its veil
// beneath and its gold rule inside the edge.
std::shared_ptr<engine::Rect> addBackdrop(engine::Group& panel, const std::string& name, double w, double h)
{
    decoration::veil(panel, name + "Veil", w, h, veilAlpha);
    auto backdrop = panel.newRect(w / 1.1, h - 40, 30);
    backdrop->setName(name);
    backdrop->setFill(palette::black);
    backdrop->setPosition(w / 2, h / 2);
    decoration::rule(panel, name + "Rule", *backdrop, ruleInset, ruleThickness);
    return backdrop;
}

double top(const engine::DisplayObject& o) { return o.y() - o.height() / 2; }
double bottom(const engine::DisplayObject& o) { return o.y() + o.height() / 2; }

// A gold divider midway between two stacked objects, where they stand far
// enough apart for one to read as a pause rather than a crowd.
void addDivider(engine::Group& panel, const std::string& name, const engine::DisplayObject& above,
                const engine::DisplayObject& below)
{
    constexpr double leastRoom = 30;
    if (top(below) - bottom(above) < leastRoom) return;
    decoration::divider(panel, name, above.x(), (bottom(above) + top(below)) / 2, dividerWidth);
}

std::shared_ptr<engine::Text> addText(engine::Group& panel, const std::string& name, const std::string& text,
                                      double size, double x, double y)
{
    auto label = panel.newText(text, fonts::marker, size, wrapWidth);
    label->setName(name);
    label->setFill(palette::cream);
    label->setPosition(x, y);
    return label;
}

// A plain "template.png" button with its label centred on it.
std::shared_ptr<engine::Button> addTemplateButton(engine::Group& panel, const std::string& name, double width,
                                                  double height, const std::string& label, double size, double x,
                                                  double y, engine::Button::Handler handler)
{
    auto button = panel.newButton("template.png", width, height, std::move(handler));
    button->setName(name);
    button->setAccess(engine::Role::Button, label);
    button->setPosition(x, y);
    auto text = panel.newText(label, fonts::marker, size);
    text->setName(name + "Text");
    text->setFill(palette::ink);
    text->setPosition(x, y);
    // A label too tall for its plate (the final No) is drawn smaller, so
    // that its letters stand inside the plate's inner border with room.
    const double fit = plateCapitalRoom * height / (capitalHeight * size);
    if (fit < 1) text->setScale(fit, fit);
    return button;
}

void placeBelow(engine::DisplayObject& object, const engine::DisplayObject& above, double gap)
{
    object.setY(above.y() + above.height() / 2 + gap + object.height() / 2);
}

}  // namespace

std::string ratingFor(int numberCorrect)
{
    if (numberCorrect >= 50)
        return "Thank you for playing, you are a real #1 fan, you knew all the questions!!!\n"
               "  The others are just faking it!!!";
    if (numberCorrect >= 40) return "Wonderful job, only got a few wrong, one of the best!";
    if (numberCorrect >= 30) return "Great Job, you did very well!";
    return "Not bad, Give it another try!!!";
}

std::string spokenScore(int numberCorrect)
{
    return std::to_string(numberCorrect) + " of " + std::to_string(QuestionCatalogue::count) + " correct";
}

FinalScore::FinalScore(Game& game, engine::Scope& visit) : m_game(game), m_scope(visit, "the final score")
{
    buildResult();
    m_scope.after(countdownMs, [this] { countdown(); });
    buildReview();
}

void FinalScore::buildResult()
{
    const double w = m_game.w, h = m_game.h, x = w / 2;
    m_result = m_scope.newPanel();
    m_result->setName("result_group");
    addBackdrop(*m_result, "resultBackdrop", w, h);

    // Stacked from the top, each text below the one before, so that the
    // long first rating pushes the sponsor prompt down rather than overlap.
    auto title = addText(*m_result, "finalTitle", "Final Score", 95, x, 0);
    title->setY(headerTop - titleRise + title->height() / 2);
    title->setAccess(engine::Role::Heading);
    auto score = addText(*m_result, "finalScore", std::to_string(m_game.state.numberCorrect) + " /50 Correct", 85, x, 0);
    placeBelow(*score, *title, 1);
    score->setAccess(engine::Role::Status, spokenScore(m_game.state.numberCorrect));
    // The heading and the score stand on a crimson field across the top.
    const double headerBottom = bottom(*score) + headerFoot;
    auto header = decoration::cartouche(*m_result, "resultHeader", x, (headerTop + headerBottom) / 2, w / 1.1 - 2 * 30,
                                        headerBottom - headerTop);
    m_result->insert(title);
    m_result->insert(score);
    auto rating = addText(*m_result, "rating", ratingFor(m_game.state.numberCorrect), 62, x, 0);
    rating->setFill(palette::gold);
    rating->setAccess(engine::Role::Status);
    auto sponsor = addText(*m_result, "sponsor",
                           "Can you please me by downloading and opening a free game from our sponsor pool. It "
                           "really makes a difference!",
                           50, x, 0);
    sponsor->setAccess(engine::Role::Text);

    // The rating, the sponsor prompt, Yes and No (still to come) stand in one
    // column between the heading's field and the gold rule, with even gaps
    // and a larger one at the foot. Where the room is deep (tall phones), the
    // game's lettering stands above the rating as a crest, one more gap in
    // the column, as large as the rating's place above the middle allows.
    const double frameBottom = h - 20 - ruleInset;
    const double stacked = rating->height() + sponsor->height() + yesHeight + yesNoGap + noHeight;
    const double spare = frameBottom - headerBottom - stacked;
    // Room above the rating's centre for a gap, the crest and a gap.
    const double aboveRating = h / 2 - ratingAboveMiddle - rating->height() / 2 - headerBottom;
    double gap = (spare - aboveRating) / (2 + footWeight);
    double crestHeight = aboveRating - 2 * gap;
    if (crestHeight > maxCrestHeight) {
        crestHeight = maxCrestHeight;
        gap = (spare - crestHeight) / (4 + footWeight);
    }
    const bool crested = crestHeight >= leastCrestHeight;
    if (!crested) gap = std::max(0.0, spare / (3 + footWeight));
    double y = headerBottom + std::min(gap, std::max(0.0, aboveRating));
    if (crested) {
        decoration::crest(*m_result, "resultCrest", w, h, x, y + crestHeight / 2, 560, crestHeight);
        m_result->insert(rating);
        m_result->insert(sponsor);
        y += crestHeight + gap;
    }
    rating->setY(y + rating->height() / 2);
    y += rating->height() + gap;
    sponsor->setY(y + sponsor->height() / 2);
    const double sponsorBottom = bottom(*sponsor);
    y = sponsorBottom + gap;
    m_yesY = y + yesHeight / 2;
    m_noY = y + yesHeight + yesNoGap + noHeight / 2;
    // Until Yes and No come, the lettering holds their place, centred in the
    // room under the sponsor prompt, so the panel's foot is not left empty;
    // where the crest already stands above, or the room is small, the studs.
    const double waitCrestHeight = std::min(maxWaitCrestHeight, frameBottom - sponsorBottom - 2 * waitCrestMargin);
    if (!crested && waitCrestHeight >= leastWaitCrestHeight) {
        m_waitCrest = decoration::crest(*m_result, "resultWaitCrest", w, h, x, (sponsorBottom + frameBottom) / 2, 560,
                                        waitCrestHeight);
    } else {
        // Midway between the sponsor prompt and the gold rule, so the room
        // under the prompt reads as kept for what is to come.
        const double rowY = (sponsorBottom + frameBottom) / 2;
        for (int i = 0; i < waitStuds; ++i) {
            m_waitStuds.push_back(decoration::goldBar(*m_result, "resultWaitStud",
                                                      x + (i - (waitStuds - 1) / 2.0) * waitStudSpacing, rowY, 18,
                                                      18, i == 0 ? 1 : dimStud));
        }
        // A short gold rule either side, so the row reads as an ornament.
        const double rowHalf = (waitStuds - 1) / 2.0 * waitStudSpacing + 30;
        for (const double side : {-1.0, 1.0}) {
            m_waitStuds.push_back(decoration::goldBar(*m_result, "resultWaitStud",
                                                      x + side * (rowHalf + waitRuleLength / 2), rowY,
                                                      waitRuleLength, 2, 0.7));
        }
        for (int i = 1; i < waitStuds; ++i)
            m_scope.after(i * countdownMs / waitStuds, [this, i] {
                if (i < static_cast<int>(m_waitStuds.size())) m_waitStuds[i]->setAlpha(1);
            });
    }

    addDivider(*m_result, "resultDivider", *rating, *sponsor);
}

void FinalScore::countdown()
{
    if (!m_result) return;
    const double x = m_game.w / 2;
    if (m_waitCrest) {
        m_waitCrest->removeSelf();
        m_waitCrest.reset();
    }
    for (const auto& stud : m_waitStuds) stud->removeSelf();
    m_waitStuds.clear();
    addTemplateButton(*m_result, "yes", yesWidth, yesHeight, "Yes", 65, x, m_yesY,
                      m_scope.touches([this](engine::TouchPhase p) { group_hide(p); }));
    addTemplateButton(*m_result, "no", noWidth, noHeight, "No", 55, x, m_noY,
                      m_scope.touches([this](engine::TouchPhase p) { group_hide_1(p); }));
}

void FinalScore::buildReview()
{
    const double w = m_game.w, h = m_game.h, x = w / 2;
    m_review = m_scope.newPanel();
    m_review->setName("reward_group");
    m_review->setVisible(false);  // hidden, it neither shows nor takes touches
    addBackdrop(*m_review, "reviewBackdrop", w, h);

    auto message = addText(*m_review, "reviewMessage",
                           "Thank you for playing. If you enjoyed my trivia game, please leave a nice review in the "
                           "Google Play store.",
                           60, x, h * 0.27);
    message->setAccess(engine::Role::Heading);
    // The message stands on a crimson field, like the result's heading.
    auto field = decoration::cartouche(*m_review, "reviewHeader", x, message->y(), w / 1.1 - 2 * 30,
                                       message->height() + 60);
    m_review->insert(message);
    auto review = m_review->newButton("review-button.png", 420, 100,
                                      m_scope.touches([this](engine::TouchPhase p) { reviewGame(p); }));
    review->setName("review");
    review->setAccess(engine::Role::Button, "Rate this game");
    review->setPosition(x, h / 2 + 90);
    auto no = addTemplateButton(*m_review, "reviewNo", 200, 75, "No", 35, x, h / 2 + 250,
                                m_scope.touches([this](engine::TouchPhase p) { restart_game(p); }));
    addDivider(*m_review, "reviewDivider", *field, *review);
    // The game's lettering signs the card off in the room below No.
    // Its ribbon's ends keep well clear of the gold rule at the sides and foot.
    const double crestTop = bottom(*no) + 40, crestBottom = h - 20 - ruleInset - 44;
    decoration::crest(*m_review, "reviewCrest", w, h, x, (crestTop + crestBottom) / 2, reviewCrestWidth,
                      crestBottom - crestTop);
}

void FinalScore::showReview()
{
    if (m_review) m_review->setVisible(true);
    if (m_result) {
        m_result->removeSelf();
        m_result.reset();
    }
}

void FinalScore::group_hide(engine::TouchPhase phase)
{
    if (phase != engine::TouchPhase::Ended) return;
    showReview();
    m_game.eng.ads.showInterstitial();
}

void FinalScore::group_hide_1(engine::TouchPhase phase)
{
    if (phase != engine::TouchPhase::Ended) return;
    showReview();
}

void FinalScore::reviewGame(engine::TouchPhase)
{
    // Every touch event opens the link, whatever its phase, on every platform.
    m_game.eng.system.openUrl(googlePlayLink());
}

void FinalScore::restart_game(engine::TouchPhase phase)
{
    if (phase != engine::TouchPhase::Ended) return;
    m_game.eng.screens.open("start", 500);
    if (m_review) {
        m_review->removeSelf();
        m_review.reset();
    }
}

}  // namespace trivia
