// "WRONG!" after a wrong answer to every question, at phone and tablet
// shapes from 3:4 to 20:9, with and without the clue on display, read back
// through the driver's dump: the question lies inside the shade, "WRONG!"
// never crosses the question's lines nor cuts through the clue, and the
// clue's card holds the clue without reaching over the question; where
// "WRONG!" is laid over the clue, a band beneath it hides the clue whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/quiz_start.h"
#include "content/question_catalogue.h"
#include "tests/sim_fixture.h"

namespace {

using testing_support::SimGame;
using Json = nlohmann::json;

struct Box {
    double left, top, right, bottom;
};

Box boxOf(const Json& object)
{
    const double x = object["x"], y = object["y"], w = object["width"], h = object["height"];
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

bool inside(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The topmost object of each name in one dump.
Json byName(const Json& dump)
{
    Json named = Json::object();
    for (const auto& object : dump["objects"]) named[object["name"].get<std::string>()] = object;
    return named;
}

constexpr double homeY = 400;   // where "WRONG!" stands while that clears the question
constexpr double gap = 12;      // its distance below whatever it has to clear
constexpr double slack = 1e-6;

TEST(WrongOverlay, ClearsTheQuestionAndTheClueOnEveryQuestionAtEveryShape)
{
    const struct {
        int width, height;
    } shapes[] = {{768, 1024}, {640, 960}, {720, 1280}, {1080, 2160},
                  {390, 844},  {1170, 2532}, {1080, 2400}, {1440, 3120}};
    for (const auto& shape : shapes) {
        trivia::sim::Options options;
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        options.memoryStores = true;
        for (const bool withClue : {false, true}) {
            SimGame game(options);
            for (int number = 1; number <= trivia::QuestionCatalogue::count; ++number) {
                const auto& record = trivia::builtQuiz()->catalogue->get(number);
                const int wrong = record.rightAnswer == 1 ? 2 : 1;
                game.run("set Hints 5;open " + trivia::QuestionCatalogue::screenFor(number) +
                         (withClue ? ";tap hint" : "") + ";tap answer" + std::to_string(wrong));
                const auto named = byName(game.dump());
                const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                          " question " + std::to_string(number) + (withClue ? " with its clue" : "");
                ASSERT_TRUE(named.contains("wrongText") && named.contains("question")) << where;
                const Box shade = boxOf(named["shade"]), question = boxOf(named["question"]);
                const Box wrongText = boxOf(named["wrongText"]), topAnswer = boxOf(named["answer1"]);
                const double y = named["wrongText"]["y"];

                EXPECT_TRUE(inside(question, shade)) << where << ": the question runs out of the shade";
                EXPECT_TRUE(inside(wrongText, shade)) << where;
                EXPECT_GE(wrongText.top, question.bottom) << where << ": \"WRONG!\" crosses the question";
                EXPECT_LE(wrongText.bottom, topAnswer.top) << where << ": \"WRONG!\" runs into the answers";
                EXPECT_GE(y, homeY) << where;

                // It moves from its place only as far as it must: a gap below the
                // question, or below the clue, or onto the clue where no room is left.
                bool placed = y == homeY || std::abs(wrongText.top - question.bottom - gap) < slack;
                if (withClue) {
                    ASSERT_TRUE(named.contains("clue")) << where;
                    const Box clue = boxOf(named["clue"]);
                    const bool clear = wrongText.top >= clue.bottom || wrongText.bottom <= clue.top;
                    const bool covers = wrongText.top <= clue.top && wrongText.bottom >= clue.bottom;
                    EXPECT_TRUE(clear || covers) << where << ": \"WRONG!\" cuts through the clue";
                    // Laid over the clue, it stands on a dark band that hides the clue whole.
                    EXPECT_EQ(named.contains("wrongBand"), !clear) << where;
                    if (!clear && named.contains("wrongBand")) {
                        const Box band = boxOf(named["wrongBand"]);
                        EXPECT_TRUE(inside(clue, band) && inside(wrongText, band))
                            << where << ": the band leaves letters out";
                    }
                    placed = placed || std::abs(wrongText.top - clue.bottom - gap) < slack ||
                             y == named["clue"]["y"].get<double>();
                    ASSERT_TRUE(named.contains("clueCard")) << where;
                    const Box card = boxOf(named["clueCard"]);
                    EXPECT_GE(card.top, question.bottom) << where << ": the clue's card covers the question";
                    EXPECT_LE(card.bottom, topAnswer.top) << where << ": the clue's card runs into the answers";
                    EXPECT_TRUE(card.left <= clue.left && card.right >= clue.right && card.bottom >= clue.bottom)
                        << where << ": the clue spills off its card";
                }
                EXPECT_TRUE(placed) << where << ": \"WRONG!\" at y " << y << " for no reason";
            }
        }
    }
}

}  // namespace
