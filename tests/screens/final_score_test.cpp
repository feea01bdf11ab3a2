#include <gtest/gtest.h>

#include "game/store_link.h"
#include "screens/final_score.h"
#include "tests/screens/screen_fixture.h"

namespace {

using screens_test::GameFixture;
using screens_test::PlatformOptions;

const std::string firstRating =
    "Thank you for playing, you are a real #1 fan, you knew all the questions!!!\n  The others are just faking it!!!";

// Plays a game with the first `right` questions right, the rest wrong, and
// releases the last Next button.
void playToTheEnd(GameFixture& f, int right)
{
    f.playGame([right](int n) { return n <= right; });
}

int panelCount(GameFixture& f) { return static_cast<int>(f.eng.stage.panelLayer().children().size()); }

TEST(FinalScore, ResultPanelThenYesAndNoAfter4000Ms)
{
    GameFixture f;
    playToTheEnd(f, 50);
    EXPECT_EQ(f.screen(), "next");  // no screen is opened: the panel lies above the feedback screen
    EXPECT_FALSE(f.as<engine::Button>("nextButton")->isEnabled());
    EXPECT_EQ(f.text("finalTitle"), "Final Score");
    EXPECT_EQ(f.text("finalScore"), "50 /50 Correct");  // the answer to question 50 included
    EXPECT_EQ(f.text("rating"), firstRating);
    EXPECT_TRUE(f.shows("sponsor"));
    EXPECT_FALSE(f.shows("reviewMessage"));  // built, but hidden
    for (const char* name : {"finalTitle", "finalScore", "rating", "sponsor"})
        EXPECT_EQ(f.as<engine::Text>(name)->font(), trivia::fonts::marker) << name;

    // Nothing answers a touch while the panel waits for its buttons.
    f.advance(3999);
    EXPECT_FALSE(f.shows("yes"));
    const int clicks = f.clicks();
    for (double y : {200.0, 600.0, 1000.0, 1100.0}) f.tapAt(400, y);
    f.tapAt(400, 1200.0 / 2 + 90);  // where the hidden review button lies
    EXPECT_EQ(f.clicks(), clicks);
    EXPECT_TRUE(f.system.links().empty());
    EXPECT_EQ(f.screen(), "next");
    EXPECT_TRUE(f.shows("finalTitle"));

    f.advance(1);
    ASSERT_TRUE(f.shows("yes"));
    ASSERT_TRUE(f.shows("no"));
    EXPECT_EQ(f.text("yesText"), "Yes");
    EXPECT_EQ(f.text("noText"), "No");
    EXPECT_LT(f.find("yes")->y(), f.find("no")->y());
}

TEST(FinalScore, RatingByTheFirstThresholdReached)
{
    const std::pair<int, std::string> cases[] = {
        {50, firstRating},
        {49, "Wonderful job, only got a few wrong, one of the best!"},
        {40, "Wonderful job, only got a few wrong, one of the best!"},
        {39, "Great Job, you did very well!"},
        {30, "Great Job, you did very well!"},
        {29, "Not bad, Give it another try!!!"},
        {0, "Not bad, Give it another try!!!"},
    };
    for (const auto& [right, rating] : cases) {
        GameFixture f;
        playToTheEnd(f, right);
        EXPECT_EQ(f.text("finalScore"), std::to_string(right) + " /50 Correct");
        EXPECT_EQ(f.text("rating"), rating) << right;
    }
}

// Yes and No lead to the same review panel; only Yes asks for an
// advertisement. None of these buttons clicks.
TEST(FinalScore, YesAndNoLeadToTheReviewPanel)
{
    for (const char* button : {"yes", "no"}) {
        GameFixture f;
        playToTheEnd(f, 50);
        f.advance(4000);
        const int ads = f.ads.interstitials();
        const int clicks = f.clicks();
        f.press(button);
        EXPECT_TRUE(f.shows("finalTitle")) << "acts on release";
        f.release(button);
        EXPECT_EQ(f.ads.interstitials() - ads, std::string(button) == "yes" ? 1 : 0) << button;
        EXPECT_FALSE(f.find("finalTitle", true)) << button;
        EXPECT_FALSE(f.find("yes", true)) << button;
        EXPECT_EQ(panelCount(f), 1) << button;
        EXPECT_TRUE(f.shows("reviewMessage"));
        EXPECT_TRUE(f.shows("review"));
        EXPECT_EQ(f.text("reviewNoText"), "No");
        EXPECT_EQ(f.clicks(), clicks);
        EXPECT_EQ(f.screen(), "next");
    }
}

// The review button opens the Google Play page on every touch event, on
// every platform, and the panel stays until its No.
TEST(FinalScore, ReviewButtonOpensTheLinkOnEveryTouchEvent)
{
    for (const char* platform : {"Android", "iPhone OS"}) {
        PlatformOptions options;
        options.name = platform;
        options.version = "7.0.6";
        GameFixture f(options);
        playToTheEnd(f, 45);
        f.advance(4000);
        f.tap("no");
        const int clicks = f.clicks();
        f.tap("review");
        EXPECT_EQ(f.system.links(), (std::vector<std::string>(2, trivia::googlePlayLink()))) << platform;
        f.press("review");
        f.touch(engine::TouchPhase::Moved, "review");
        f.release("review");
        EXPECT_EQ(f.system.links().size(), 5u) << platform;
        EXPECT_EQ(f.clicks(), clicks);
        EXPECT_TRUE(f.shows("reviewMessage"));
    }
}

TEST(FinalScore, ReviewNoReturnsToAFreshTitleAndLeavesNoPanel)
{
    GameFixture f;
    playToTheEnd(f, 50);
    f.advance(4000);
    f.tap("yes");
    const int clicks = f.clicks();
    f.press("reviewNo");
    EXPECT_TRUE(f.shows("reviewMessage"));
    f.release("reviewNo");
    EXPECT_EQ(panelCount(f), 0);  // removed at once
    EXPECT_EQ(f.clicks(), clicks);
    f.advance(499);
    EXPECT_EQ(f.screen(), "next");
    f.advance(1);
    EXPECT_EQ(f.screen(), "start");
    EXPECT_FALSE(f.audio.playing(16));
    EXPECT_EQ(f.state().numberCorrect, 0);
    EXPECT_TRUE(f.state().isCorrect);
    EXPECT_EQ(f.state().Hints, 50);
    EXPECT_EQ(f.level(), 50);  // until the first question is loaded

    // A new game counts from zero and can end again the same way.
    f.startGame();
    EXPECT_EQ(f.level(), 1);
    f.answer(true);
    EXPECT_EQ(f.text("score"), "1 /50 Correct");
    EXPECT_EQ(panelCount(f), 0);
}

// Should the feedback screen be released under the sequence (the restart
// screen does so), its panels go with it rather than linger with dead buttons.
TEST(FinalScore, PanelsGoWhenTheFeedbackScreenIsReleased)
{
    GameFixture f;
    playToTheEnd(f, 50);
    f.eng.screens.open("sceneRestart");
    f.advance(500);
    EXPECT_EQ(f.screen(), "ques50");
    EXPECT_EQ(panelCount(f), 0);
    f.advance(4000);  // the countdown finds nothing to add to
    EXPECT_EQ(panelCount(f), 0);
    EXPECT_FALSE(f.find("yes", true));
}

}  // namespace
