// The restart screen and the out-of-counters dialog, through the driver.
#include <gtest/gtest.h>

#include "tests/sim_fixture.h"

namespace {

using testing_support::SimGame;

TEST(RestartScreen, ReopensTheQuestionThatLevelNames)
{
    for (const int level : {1, 50}) {
        SCOPED_TRACE(level);
        SimGame game;
        game.run("open ques" + std::to_string(level) + "; set numberCorrect 7; open sceneRestart");
        auto state = game.state();
        EXPECT_EQ(state["screen"], "sceneRestart");
        EXPECT_EQ(state["loaded"], nlohmann::json{"sceneRestart"});  // every question released
        EXPECT_EQ(game.object("loading")["text"], "Loading...");
        game.run("wait 399");
        EXPECT_EQ(game.state()["screen"], "sceneRestart");
        game.run("wait 1; wait 99");
        EXPECT_EQ(game.state()["screen"], "sceneRestart");  // the 100 ms fade is still running
        game.run("wait 1");
        state = game.state();
        EXPECT_EQ(state["screen"], "ques" + std::to_string(level));
        EXPECT_EQ(state["level"], level);
        EXPECT_EQ(state["numberCorrect"], 7);
    }
}

TEST(RestartScreen, StaysOnItsCardWithoutAValidLevel)
{
    for (const char* level : {"none", "0", "51"}) {
        SCOPED_TRACE(level);
        SimGame game;
        game.run(std::string("set level ") + level + "; open sceneRestart; wait 5000");
        EXPECT_EQ(game.state()["screen"], "sceneRestart");
        EXPECT_FALSE(game.object("loading").is_null());
    }
}

TEST(RestartScreen, AfterAWrongAnswerTheQuestionComesBackCleanAndTheTimerAsksForNothing)
{
    SimGame game;
    game.run("tap start; wait 200; tap answer1");  // wrong on question 1
    ASSERT_FALSE(game.object("shade").is_null());
    game.run("open sceneRestart; wait 500");
    auto state = game.state();
    EXPECT_EQ(state["screen"], "ques1");
    EXPECT_TRUE(game.object("shade").is_null());
    EXPECT_TRUE(game.object("wrongText").is_null());
    EXPECT_EQ(game.object("answer1")["tint"], nullptr);
    // The old wrong answer's timer falls due now: it must not pull the new question away.
    game.run("wait 2000");
    EXPECT_EQ(game.state()["screen"], "ques1");
    EXPECT_EQ(game.state()["isCorrect"], false);  // the restart changes no game state
}

TEST(RestartScreen, ASecondOpeningShowsTheSameCardAndReopensAgain)
{
    SimGame game;
    game.run("open ques5; open sceneRestart; wait 500; open sceneRestart");
    EXPECT_FALSE(game.object("loading").is_null());
    game.run("wait 500");
    EXPECT_EQ(game.state()["screen"], "ques5");
}

TEST(Dialog, PlaySetsTheThreeCountersToFiveAndReturnsToTheTitle)
{
    SimGame game;
    game.run("tap start; wait 200; pay");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.object("answer" + std::to_string(i))["enabled"], false);
    EXPECT_EQ(game.object("hint")["enabled"], true);
    game.run("press play");
    auto state = game.state();
    EXPECT_EQ(state["sounds"].back()["name"], "click");
    EXPECT_EQ(state["Skips"], 50);  // only the release acts
    game.run("release play");
    state = game.state();
    EXPECT_EQ(state["stores"], (nlohmann::json{{"skips", 5}, {"removes", 5}, {"hints", 5}}));
    EXPECT_EQ(state["Skips"], 5);
    EXPECT_EQ(state["Removes"], 5);
    EXPECT_EQ(state["Hints"], 50);  // the title, loaded afresh, starts a new game
    EXPECT_EQ(state["screen"], "start");
    const std::vector<std::string> lastSaves(state["saves"].end() - 3, state["saves"].end());
    EXPECT_EQ(lastSaves, (std::vector<std::string>{"skips", "removes", "hints"}));
    EXPECT_TRUE(game.object("dialogMessage").is_null());
}

TEST(Dialog, CancelClosesItAndTheAnswersReactAgain)
{
    SimGame game;
    game.run("tap start; wait 200; pay");
    const auto before = game.state();
    game.run("tap cancel");
    const auto after = game.state();
    EXPECT_EQ(after["stores"], before["stores"]);
    EXPECT_EQ(after["screen"], "ques1");
    EXPECT_TRUE(game.object("play").is_null());
    game.run("tap answer2");
    EXPECT_EQ(game.state()["screen"], "next");
}

TEST(Dialog, OverEmptySlotsAndTwiceOpenedItStaysSingle)
{
    SimGame game;  // the title fills no slot
    game.run("pay; pay");
    int backings = 0;
    const auto dump = game.dump();
    for (const auto& o : dump["objects"]) backings += o["name"] == "dialogBacking";
    EXPECT_EQ(backings, 1);
    game.run("tap cancel");
    EXPECT_TRUE(game.object("dialogBacking").is_null());
}

TEST(Dialog, SlotsNeverHoldAButtonOfAReleasedScreen)
{
    SimGame game;
    game.run("tap start; wait 200; tap answer2; wait 1000; tap nextButton; wait 500");  // on question 2
    game.run("open sceneRestart; wait 50; pay; tap cancel; wait 1000");
    EXPECT_EQ(game.state()["screen"], "ques2");
    EXPECT_EQ(game.object("answer1")["enabled"], true);
}

}  // namespace
