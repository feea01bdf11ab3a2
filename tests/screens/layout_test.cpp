// Where things stand, measured with the bundled fonts on the content sizes
// of common phone and tablet shapes: nothing overlaps, nothing leaves its
// backdrop.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup.h"
#include "engine/asset_root.h"
#include "engine/sdl/ttf_font_metrics.h"
#include "screens/decoration.h"
#include "screens/final_score.h"
#include "screens/praise.h"
#include "tests/screens/screen_fixture.h"

namespace {

using screens_test::GameFixture;
using screens_test::PlatformOptions;
using Object = std::shared_ptr<engine::DisplayObject>;

struct Shape {
    const char* screen;
    double width, height;  // content units
};
const Shape shapes[] = {
    {"640x960", 800, 1200}, {"768x1024", 900, 1200}, {"1080x1920", 800, 1422}, {"390x844", 800, 1732}};

PlatformOptions withFonts(const Shape& shape)
{
    PlatformOptions options;
    options.contentWidth = shape.width;
    options.contentHeight = shape.height;
    // A factory rather than a finished object, because the fixture takes the options by const
    // reference and needs a `unique_ptr` of its own.
    options.metrics = [] {
        return std::make_unique<engine::TtfFontMetrics>(trivia::gameAssets() / "fonts", trivia::gameFonts());
    };
    return options;
}

// An object's y is its centre and grows downwards: y 600 with height 100 spans 550 to 650.
double top(const engine::DisplayObject& o) { return o.y() - o.height() / 2; }
double bottom(const engine::DisplayObject& o) { return o.y() + o.height() / 2; }

// Each object lies wholly below the one before it.
void expectColumn(const std::vector<Object>& column, const Shape& shape)
{
    // Compares neighbours only, which is enough to order the whole column; a column of fewer than
    // two objects passes unchecked.
    for (std::size_t i = 1; i < column.size(); ++i) {
        // A name that `find` did not resolve arrives here as null. The assertion stops this helper
        // before the dereference, but the calling test carries on.
        ASSERT_TRUE(column[i - 1] && column[i]);
        EXPECT_LT(bottom(*column[i - 1]), top(*column[i]))
            << shape.screen << ": " << column[i - 1]->name() << " runs into " << column[i]->name();
    }
}

// `margin` is kept on each side, hence twice in the width and once per vertical edge. Only widths
// are compared, not x positions.
void expectInside(const engine::DisplayObject& inner, const engine::DisplayObject& outer, const Shape& shape,
                  double margin = 0)
{
    EXPECT_LE(inner.width() + 2 * margin, outer.width()) << shape.screen << ": " << inner.name();
    EXPECT_GE(top(inner), top(outer) + margin) << shape.screen << ": " << inner.name();
    EXPECT_LE(bottom(inner), bottom(outer) - margin) << shape.screen << ": " << inner.name();
}

TEST(Layout, QuestionControlsStackEvenlyUnderTheClueLine)
{
    for (const auto& shape : shapes) {
        GameFixture f(withFonts(shape));
        f.startGame();
        std::vector<Object> column;
        for (const char* name : {"answer1", "answer2", "answer3", "answer4", "hint", "hintNumberText"})
            column.push_back(f.find(name));
        expectColumn(column, shape);
        const double spacing = column[1]->y() - column[0]->y();
        EXPECT_DOUBLE_EQ(column[2]->y() - column[1]->y(), spacing);
        EXPECT_DOUBLE_EQ(column[3]->y() - column[2]->y(), spacing);
        EXPECT_LE(bottom(*column.back()), shape.height);
        EXPECT_DOUBLE_EQ(f.find("question")->y(), shape.height / 6);

        // The clue, at the largest offset a record uses, stays clear of the top answer.
        f.press("hint");
        // Looked up after the press, since the clue is not visible before it.
        auto clue = f.find("clue");
        // Takes this record's own offset out of y and puts 100 in its place. With a height of 1200
        // the base is 300, so the clue is tested centred at 400.
        const double lowest = clue->y() - f.record().hintOffset + 100;
        EXPECT_LT(lowest + clue->height() / 2, top(*column[0])) << shape.screen;
    }
}

// Every praise fits on its one line and every consolation above the score,
// whichever the draw.
TEST(Layout, EveryPraiseAndConsolationFitsAboveTheScore)
{
    for (const auto& shape : shapes) {
        GameFixture f(withFonts(shape));
        f.startGame();
        // A right answer brings up the praise, whose y then serves as the centre for every text
        // measured below.
        f.answer(true);
        auto backdrop = f.find("backdrop");
        auto praise = f.find("praise");
        auto score = f.find("score");
        expectColumn({score, f.find("nextButton")}, shape);
        const auto& metrics = f.eng.stage.metrics();
        for (int n = 1; n <= trivia::praiseCount; ++n) {
            const auto& row = trivia::praisePhrase(n);
            // Measures each phrase directly instead of drawing it, so the result doesn't depend on
            // which one the seed picks. Width 0 means no wrapping.
            const auto layout = engine::layoutText(metrics, trivia::fonts::chalk, row.size, row.text, 0);
            EXPECT_LE(layout.width + 40, backdrop->width()) << shape.screen << " praise " << n;
            EXPECT_LT(praise->y() + layout.height / 2, top(*score)) << shape.screen << " praise " << n;
            EXPECT_GT(praise->y() - layout.height / 2, top(*backdrop)) << shape.screen << " praise " << n;
        }
        for (int n = 1; n <= trivia::consolationCount; ++n) {
            // Consolations wrap at 650, so a long one grows in height rather than width; that is
            // why only the vertical limits are tested.
            const auto layout = engine::layoutText(metrics, trivia::fonts::plain, 60, trivia::consolation(n), 650);
            EXPECT_LT(praise->y() + layout.height / 2, top(*score)) << shape.screen << " consolation " << n;
            EXPECT_GT(praise->y() - layout.height / 2, top(*backdrop)) << shape.screen << " consolation " << n;
        }
    }
}

// The result panel with the longest rating and the shortest, then the
// review panel: a column of texts and buttons inside the black backdrop.
TEST(Layout, FinalScorePanelsKeepTheirTextsApart)
{
    for (const auto& shape : shapes) {
        for (int score : {50, 45, 0}) {
            GameFixture f(withFonts(shape));
            f.state().numberCorrect = score;
            trivia::FinalScore sequence(*f.game, *f.eng.screens.currentVisit());
            // While Yes and No are still to come, the lettering or the row of
            // studs holds their place: under the sponsor prompt, inside the
            // panel; a crest above the rating stands clear of the heading.
            const auto lettering = [&](const char* name) {
                const auto box = trivia::decoration::crestLettering(*f.find(name), shape.height);
                return std::pair{box.y - box.height / 2, box.y + box.height / 2};
            };
            const auto waiting = f.find("resultWaitCrest")
                                     ? lettering("resultWaitCrest")
                                     : std::pair{top(*f.find("resultWaitStud")), bottom(*f.find("resultWaitStud"))};
            EXPECT_GT(waiting.first, bottom(*f.find("sponsor"))) << shape.screen << " " << score;
            EXPECT_LT(waiting.second, bottom(*f.find("resultBackdrop")) - 15) << shape.screen << " " << score;
            if (f.find("resultCrest")) {
                const auto [crestTop, crestBottom] = lettering("resultCrest");
                EXPECT_GT(crestTop, bottom(*f.find("resultHeader"))) << shape.screen << " " << score;
                EXPECT_LT(crestBottom, top(*f.find("rating"))) << shape.screen << " " << score;
            }
            f.advance(trivia::FinalScore::countdownMs);
            EXPECT_FALSE(f.find("resultWaitCrest") || f.find("resultWaitStud")) << shape.screen << " " << score;
            auto backdrop = f.find("resultBackdrop");
            std::vector<Object> column;
            for (const char* name : {"finalTitle", "finalScore", "rating", "sponsor", "yes", "no"})
                column.push_back(f.find(name));
            expectColumn(column, shape);
            for (const auto& object : column) expectInside(*object, *backdrop, shape, 15);
            EXPECT_LT(f.find("rating")->y(), shape.height / 2) << shape.screen << " " << score;
            EXPECT_GT(f.find("sponsor")->y(), shape.height / 2) << shape.screen << " " << score;
            // A label's line box is taller than its glyphs; only its width must fit.
            EXPECT_LT(f.find("yesText")->width(), f.find("yes")->width());
            EXPECT_LT(f.find("noText")->width(), f.find("no")->width());

            column.clear();
            for (const char* name : {"reviewMessage", "review", "reviewNo"}) column.push_back(f.find(name, true));
            expectColumn(column, shape);
            for (const auto& object : column) expectInside(*object, *f.find("reviewBackdrop", true), shape, 15);
            EXPECT_LT(f.find("reviewMessage", true)->y(), shape.height / 2);
            EXPECT_GT(f.find("review", true)->y(), shape.height / 2);
        }
    }
}

// The out-of-counters placard: the message above Play and Cancel, the
// lettering under Cancel, and every part of the placard's look inside its
// field, the stars round the message off its letters.
TEST(Layout, DialogPlacardKeepsItsPartsApart)
{
    for (const auto& shape : shapes) {
        GameFixture f(withFonts(shape));
        f.startGame();
        f.game->reward->pay();
        auto message = f.find("dialogMessage");
        auto field = f.find("dialogField");
        ASSERT_TRUE(message && field) << shape.screen;
        expectColumn({message, f.find("dialogDivider"), f.find("play"), f.find("cancel")}, shape);
        expectInside(*message, *field, shape, 30);
        const auto crest = trivia::decoration::crestLettering(*f.find("dialogCrest"), shape.height);
        EXPECT_GT(crest.y - crest.height / 2, bottom(*f.find("cancel"))) << shape.screen;
        EXPECT_LT(crest.y + crest.height / 2, bottom(*field) - 20) << shape.screen;
        EXPECT_LT(crest.width, field->width() - 60) << shape.screen;
        f.eng.stage.forEachDrawn([&](const engine::DisplayObject& part, double, engine::Layer) {
            if (part.name() != "dialogBurstStar") return;
            expectInside(part, *field, shape, 20);
            const bool across = std::abs(part.x() - message->x()) < (message->width() + part.width()) / 2 &&
                                std::abs(part.y() - message->y()) < (message->height() + part.height()) / 2;
            EXPECT_FALSE(across) << shape.screen << ": a star at " << part.x() << ", " << part.y();
        });
    }
}

// Every label on a plain "template.png" plate, as drawn: no wider than its
// plate, its line no taller than the plate and the line's own leading, and
// its letters well inside the plate's inner border.
TEST(Layout, EveryPlateLabelStaysInsideItsPlate)
{
    for (const auto& shape : shapes) {
        GameFixture f(withFonts(shape));
        std::vector<std::pair<Object, Object>> plates;
        f.startGame();
        for (const char* name : {"answer1", "answer2", "answer3", "answer4"})
            plates.emplace_back(f.find(name), f.find(std::string(name) + "Text"));
        f.game->reward->pay();
        for (const char* name : {"play", "cancel"}) plates.emplace_back(f.find(name), f.find(std::string(name) + "Text"));
        f.tap("cancel");
        trivia::FinalScore sequence(*f.game, *f.eng.screens.currentVisit());
        f.advance(trivia::FinalScore::countdownMs);
        for (const char* name : {"yes", "no"}) plates.emplace_back(f.find(name), f.find(std::string(name) + "Text"));
        plates.emplace_back(f.find("reviewNo", true), f.find("reviewNoText", true));
        for (const auto& [plate, label] : plates) {
            ASSERT_TRUE(plate && label) << shape.screen;
            EXPECT_LT(label->width(), plate->width()) << shape.screen << ": " << label->name();
            EXPECT_LE(label->height(), 1.1 * plate->height() + 1e-9) << shape.screen << ": " << label->name();
            // Its capitals (about 0.68 of the lettering's size) take at most half
            // the plate's height, clear of the border 9 % in from its edges.
            const auto& text = static_cast<const engine::Text&>(*label);
            EXPECT_LE(0.68 * text.size() * text.yScale(), 0.5 * plate->height() + 1e-9)
                << shape.screen << ": " << label->name();
            EXPECT_DOUBLE_EQ(label->y(), plate->y()) << shape.screen << ": " << label->name();
        }
    }
}

// What is drawn only for the look (shadows, veils, rules, dividers, rivets)
// takes no touch: wherever a finger lands on each screen, it reaches a button
// or nothing, and the controls beneath a panel that lets touches through
// still take them.
TEST(Layout, NoDecorationTakesATouch)
{
    const Shape& shape = shapes[2];
    GameFixture f(withFonts(shape));
    auto expectOnlyButtons = [&](const char* scene) {
        for (double y = 0; y <= shape.height; y += 10)
            for (double x = 0; x <= shape.width; x += 10)
                if (auto hit = f.eng.stage.hitTest(x, y))
                    ASSERT_EQ(hit->kind(), engine::Kind::Button)
                        << scene << ": " << hit->name() << " takes the touch at " << x << ", " << y;
    };
    f.startGame();
    f.press("hint");
    f.tap(f.wrongAnswer());
    expectOnlyButtons("wrong answer with the clue");
    EXPECT_EQ(f.eng.stage.hitTest(f.find("answer1")->x(), f.find("answer1")->y()), f.find("answer1"));

    f.advance(1200);
    f.advance(1000);
    expectOnlyButtons("consolation");
    f.next();
    f.game->reward->pay();
    expectOnlyButtons("dialog over a question");
    auto hint = f.find("hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(f.eng.stage.hitTest(hint->x(), hint->y()), hint) << "the hint button answers through the dialog";
    f.tap("cancel");

    trivia::FinalScore sequence(*f.game, *f.eng.screens.currentVisit());
    expectOnlyButtons("result panel, waiting");
    f.advance(trivia::FinalScore::countdownMs);
    expectOnlyButtons("result panel with Yes and No");
    f.tap("no");
    expectOnlyButtons("review panel");
}

// The burst behind a praise phrase, from the shortest phrase to one as wide
// as the backdrop allows: its stars never cross the phrase, and nothing of
// it spreads wider than its room.
// Whichever phrase is drawn, its ribbon banner lies within the card's frame
// (a little inside the backdrop) and above the score's frame, and the phrase
// within the banner's band; the score's frame stands clear of the portrait's
// medallion rule.
TEST(Layout, PraiseBannerHoldsThePhraseAboveTheScore)
{
    for (const auto& shape : shapes) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            auto options = withFonts(shape);
            options.seed = seed;
            GameFixture f(options);
            f.startGame();
            f.answer(true);
            auto praise = f.find("praise");
            auto band = f.find("praiseBanner");
            ASSERT_TRUE(praise && band) << shape.screen;
            const auto where = std::string(shape.screen) + " " + f.text("praise");
            EXPECT_LT(praise->width(), band->width()) << where;
            EXPECT_LT(praise->height(), band->height()) << where;
            const double frameTop = f.find("scoreFrameLine")->y();
            const auto backdrop = f.find("backdrop");
            f.eng.stage.forEachDrawn([&](const engine::DisplayObject& part, double, engine::Layer) {
                if (part.name().rfind("praiseBanner", 0) != 0) return;
                EXPECT_GE(part.x() - part.width() / 2, backdrop->x() - backdrop->width() / 2 + 20) << where;
                EXPECT_LE(part.x() + part.width() / 2, backdrop->x() + backdrop->width() / 2 - 20) << where;
                EXPECT_LT(bottom(part), frameTop) << where;
            });
            if (auto rule = f.find("cameoRule")) EXPECT_GT(rule->y(), f.find("scoreFrameLine", true)->y() + 60) << where;
        }
    }
}

TEST(Layout, PraiseBurstKeepsOffThePhraseAndInsideItsRoom)
{
    GameFixture f;
    constexpr double room = 740, x = 400, y = 300, height = 70;
    for (const double width : {200.0, 540.0, 700.0}) {
        auto group = f.eng.stage.root().newGroup();
        trivia::decoration::burst(*group, "burst", x, y, width, height, room);
        ASSERT_FALSE(group->children().empty());
        for (const auto& part : group->children()) {
            EXPECT_LE(part->width(), room) << width;
            EXPECT_GE(part->x() - part->width() / 2, x - room / 2 - 1e-9) << width;
            EXPECT_LE(part->x() + part->width() / 2, x + room / 2 + 1e-9) << width;
            if (part->name() != "burstStar") continue;
            const bool across = std::abs(part->x() - x) < (width + part->width()) / 2 &&
                                std::abs(part->y() - y) < (height + part->height()) / 2;
            EXPECT_FALSE(across) << "a star at " << part->x() << ", " << part->y() << " crosses a phrase " << width
                                 << " wide";
        }
        group->removeSelf();
    }
}

}  // namespace
