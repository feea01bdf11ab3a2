#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "screens/palette.h"
#include "screens/question_screen.h"
#include "tests/screens/screen_fixture.h"

namespace {

using screens_test::GameFixture;
using QuestionCatalogue = trivia::QuestionCatalogue;

TEST(QuestionScreen, ShowsItsRecordAndFillsTheAnswerSlots)
{
    GameFixture f;
    f.startGame();
    const auto& record = trivia::builtQuiz()->catalogue->get(1);
    EXPECT_EQ(f.level(), 1);
    EXPECT_FALSE(f.eng.screens.isLoaded("start"));  // released on create: the next title resets the game
    EXPECT_EQ(f.text("label"), record.label);
    EXPECT_EQ(f.text("question"), record.questionText);
    EXPECT_EQ(f.as<engine::Text>("question")->wrapWidth(), 800);
    EXPECT_DOUBLE_EQ(f.find(std::string(record.picture))->alpha(), 0.4);
    for (int i = 1; i <= 4; ++i) {
        const auto name = "answer" + std::to_string(i);
        EXPECT_EQ(f.text(name + "Text"), record.answerTexts[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(f.game->slots.get(i), f.as<engine::Button>(name)) << name;
    }
    EXPECT_EQ(f.text("hintNumberText"), "50");
    EXPECT_TRUE(f.shows("hint"));
    EXPECT_FALSE(f.shows("clue"));
    EXPECT_FALSE(f.shows("shade"));
}

TEST(QuestionScreen, RightAnswerTurnsGreenAndOpensFeedbackAtOnce)
{
    GameFixture f;
    f.startGame();
    const auto right = f.rightAnswer();
    f.press(right);
    EXPECT_EQ(f.as<engine::Button>(right)->tint(), trivia::palette::rightTint);
    EXPECT_EQ(f.as<engine::Text>(right + "Text")->fill(), trivia::palette::ink);  // the label keeps its colour
    EXPECT_EQ(f.clicks(), 2);  // Start, then the answer
    EXPECT_EQ(f.screen(), "ques1");

    f.release(right);
    EXPECT_EQ(f.screen(), "next");  // no transition effect
    EXPECT_FALSE(f.eng.screens.changing());
    EXPECT_EQ(f.state().numberCorrect, 1);
    EXPECT_TRUE(f.state().isCorrect);
    EXPECT_TRUE(f.shows("praise"));
}

TEST(QuestionScreen, WrongAnswerTurnsRedLaysTheOverlayAndWaits1200Ms)
{
    GameFixture f;
    f.startGame();
    const auto wrong = f.wrongAnswer();
    f.press(wrong);
    EXPECT_EQ(f.as<engine::Button>(wrong)->tint(), trivia::palette::wrongTint);
    f.release(wrong);

    auto shade = f.as<engine::Rect>("shade");
    ASSERT_TRUE(shade);
    EXPECT_DOUBLE_EQ(shade->alpha(), 0.7);
    EXPECT_EQ(shade->fill(), trivia::palette::black);
    EXPECT_DOUBLE_EQ(shade->width(), 800 - 100);
    EXPECT_DOUBLE_EQ(shade->height(), 1200 - 40);
    EXPECT_DOUBLE_EQ(shade->cornerRadius(), 25);
    EXPECT_EQ(f.text("wrongText"), "WRONG!");
    // At 400 units, or lower where the question's block reaches further down.
    auto wrongText = f.find("wrongText");
    auto question = f.find("question");
    EXPECT_GE(wrongText->y(), 400);
    EXPECT_GE(wrongText->y() - wrongText->height() / 2, question->y() + question->height() / 2);
    // Under the shade a lighter veil dims the whole screen, its margin too.
    auto veil = f.as<engine::Rect>("shadeVeil");
    ASSERT_TRUE(veil);
    EXPECT_DOUBLE_EQ(veil->width(), 800);
    EXPECT_DOUBLE_EQ(veil->height(), 1200);
    auto plate = f.find(wrong);
    // Above the shade the picked plate stands again, red, with its label, so
    // the player reads the answer that was wrong; a press still reaches the
    // real button beneath.
    auto lift = f.as<engine::Group>("pickLift");
    ASSERT_TRUE(lift);
    ASSERT_EQ(lift->parent(), shade->parent());
    const auto& objects = shade->parent()->children();
    const auto order = [&](const engine::DisplayObject* o) {
        return std::find_if(objects.begin(), objects.end(), [&](const auto& c) { return c.get() == o; });
    };
    EXPECT_GT(order(lift.get()), order(shade.get()));
    EXPECT_LT(order(veil.get()), order(shade.get()));
    auto liftPlate = f.as<engine::Image>("pickLiftPlate");
    auto liftLabel = f.as<engine::Text>("pickLiftLabel");
    ASSERT_TRUE(liftPlate && liftLabel);
    EXPECT_EQ(liftPlate->tint(), trivia::palette::wrongTint);
    EXPECT_DOUBLE_EQ(liftPlate->x(), plate->x());
    EXPECT_DOUBLE_EQ(liftPlate->y(), plate->y());
    EXPECT_DOUBLE_EQ(liftPlate->width(), plate->width());
    EXPECT_DOUBLE_EQ(liftPlate->height(), plate->height());
    EXPECT_EQ(liftLabel->text(), f.text(wrong + "Text"));
    EXPECT_DOUBLE_EQ(liftLabel->y(), plate->y());
    const int clicks = f.clicks();
    f.press(wrong);
    EXPECT_EQ(f.clicks(), clicks + 1);
    EXPECT_FALSE(f.state().isCorrect);

    f.advance(1199);
    EXPECT_EQ(f.screen(), "ques1");
    f.advance(1);
    EXPECT_EQ(f.screen(), "next");
    EXPECT_EQ(f.state().numberCorrect, 0);
    EXPECT_TRUE(f.shows("consolation"));
}

TEST(QuestionScreen, OverlayLetsPressesThroughToTheButtonsBeneath)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer(1));
    const int clicks = f.clicks();
    f.press(f.wrongAnswer(2));
    EXPECT_EQ(f.clicks(), clicks + 1);
    EXPECT_EQ(f.as<engine::Button>(f.wrongAnswer(2))->tint(), trivia::palette::wrongTint);
}

TEST(QuestionScreen, HintShowsTheClueAndSavesTheStockAtOnce)
{
    GameFixture f;
    f.startGame();
    EXPECT_FALSE(f.shows("spentKey"));
    auto key = f.find("hint");
    f.press("hint");  // acts on press
    const auto& record = f.record();
    EXPECT_EQ(f.state().Hints, 49);
    EXPECT_EQ(f.game->counters.myData3->get("hints"), 49);
    EXPECT_TRUE(f.files.files().count("hints"));
    EXPECT_EQ(f.text("hintNumberText"), "49");
    EXPECT_FALSE(f.find("hint", true)) << "the hint button is removed";
    // A dimmed key stands in its place above the count, and takes no touch.
    auto spent = f.find("spentKey");
    ASSERT_TRUE(spent);
    EXPECT_DOUBLE_EQ(spent->x(), key->x());
    EXPECT_DOUBLE_EQ(spent->y(), key->y());
    EXPECT_EQ(f.eng.stage.hitTest(key->x(), key->y()), nullptr);
    EXPECT_EQ(f.text("clue"), record.hintText);
    EXPECT_DOUBLE_EQ(f.find("clue")->y(), 1200.0 / 4 + record.hintOffset);
    f.release("hintNumberText");  // the rest of the tap reaches nothing
    EXPECT_EQ(f.state().Hints, 49);
}

// The last hint leaves a visible 0; the following question then has neither
// the button nor the count, and a press where the button was does nothing.
TEST(QuestionScreen, LastHintThenNoHintOnTheNextQuestion)
{
    GameFixture f;
    f.state().Hints = 1;  // the title has loaded; the question reads this on entry
    f.startGame();
    EXPECT_EQ(f.text("hintNumberText"), "1");
    f.press("hint");
    EXPECT_EQ(f.text("hintNumberText"), "0");
    EXPECT_TRUE(f.shows("hintNumberText"));
    EXPECT_EQ(f.game->counters.myData3->get("hints"), 0);

    f.answer(true);
    f.next();
    ASSERT_EQ(f.screen(), "ques2");
    EXPECT_FALSE(f.shows("hint"));
    EXPECT_FALSE(f.shows("hintNumberText"));
    auto hidden = f.find("hint", true);
    ASSERT_TRUE(hidden);
    const int clicks = f.clicks();
    f.tapAt(hidden->x(), hidden->y());
    EXPECT_EQ(f.clicks(), clicks);
    EXPECT_EQ(f.state().Hints, 0);
    EXPECT_FALSE(f.shows("clue"));
}

TEST(QuestionScreen, HintAfterAWrongAnswerLiftsTheOverlayButStillCountsWrong)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer());
    f.advance(600);
    f.press("hint");
    EXPECT_FALSE(f.shows("shade"));
    EXPECT_FALSE(f.shows("wrongText"));
    EXPECT_FALSE(f.shows("shadeVeil"));
    EXPECT_FALSE(f.shows("pickLift"));
    EXPECT_TRUE(f.shows("clue"));
    EXPECT_EQ(f.game->counters.myData3->get("hints"), 49);
    f.advance(599);
    EXPECT_EQ(f.screen(), "ques1");
    f.advance(1);
    EXPECT_EQ(f.screen(), "next");
    EXPECT_EQ(f.state().numberCorrect, 0);
    EXPECT_TRUE(f.shows("consolation"));
}

// A second wrong answer lays a second pair over the first; a hint takes away
// only the second. The first timer opens "next"; the second asks nothing more
// of it: the feedback screen is entered once.
TEST(QuestionScreen, SecondWrongAnswerThenHintRemovesOnlyTheSecondPair)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer(1));
    auto firstShade = f.find("shade");
    auto firstText = f.find("wrongText");
    f.advance(300);
    f.tap(f.wrongAnswer(2));
    EXPECT_EQ(f.count("shade"), 2);
    EXPECT_EQ(f.count("wrongText"), 2);
    EXPECT_EQ(f.count("shadeVeil"), 2);
    EXPECT_EQ(f.count("pickLift"), 2);

    f.press("hint");
    EXPECT_EQ(f.count("shade"), 1);
    EXPECT_EQ(f.count("shadeVeil"), 1);
    EXPECT_EQ(f.count("pickLift"), 1);
    EXPECT_EQ(f.find("shade"), firstShade);
    EXPECT_EQ(f.find("wrongText"), firstText);

    f.advance(900);
    EXPECT_EQ(f.screen(), "next");
    f.advance(300);  // the second timer is due now
    f.advance(1000);
    EXPECT_EQ(f.screen(), "next");
    EXPECT_EQ(f.state().numberCorrect, 0);
    EXPECT_EQ(f.count("score"), 1);
    EXPECT_EQ(f.count("consolation"), 1);
}

TEST(QuestionScreen, RightAnswerAfterAWrongOneCountsWrong)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer());
    f.advance(200);
    f.tap(f.rightAnswer());
    EXPECT_EQ(f.screen(), "next");
    EXPECT_TRUE(f.shows("consolation"));
    EXPECT_EQ(f.state().numberCorrect, 0);
    f.advance(1000);  // the wrong answer's 1200 ms pass on the feedback screen
    EXPECT_EQ(f.screen(), "next");
    EXPECT_EQ(f.count("score"), 1);
    EXPECT_EQ(f.state().numberCorrect, 0);
}

// The wrong answer's timer outlives its screen. When the player has already
// moved on to the following question, it must not pull them back to the
// feedback screen and count a point for a question never answered.
TEST(QuestionScreen, StaleWrongAnswerTimerLeavesTheFollowingQuestionAlone)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer());
    f.advance(50);
    f.tap(f.rightAnswer());
    f.advance(1000);
    f.tap("nextButton");  // at 1050 ms: the fade to question 2 runs while the timer falls due
    f.advance(500);
    ASSERT_EQ(f.screen(), "ques2");
    f.advance(3000);
    EXPECT_EQ(f.screen(), "ques2");
    EXPECT_EQ(f.level(), 2);
    EXPECT_EQ(f.state().numberCorrect, 0);
    EXPECT_TRUE(f.state().isCorrect);
    EXPECT_TRUE(f.shows("answer1"));
}

// A question reloaded by the restart screen is a new screen: the timer of the
// wrong answer given on the old one asks for nothing.
TEST(QuestionScreen, StaleTimerOfAReloadedQuestionAsksForNothing)
{
    GameFixture f;
    f.startGame();
    f.tap(f.wrongAnswer());
    f.eng.screens.open("sceneRestart");
    f.advance(500);  // the card's 400 ms, then a 100 ms fade back to the question
    ASSERT_EQ(f.screen(), "ques1");
    EXPECT_FALSE(f.shows("shade"));
    f.advance(2000);
    EXPECT_EQ(f.screen(), "ques1");
    EXPECT_EQ(f.state().numberCorrect, 0);
}

}  // namespace
