// A finger held on a control while the screen changes under it, then lifted
// during the change or after it. Whatever belongs to the screen that was
// left must not act on the lift: the game ends exactly as if the finger had
// stayed down. Run under the sanitizers, this also catches a handler that
// runs against a screen that is gone.
#include <gtest/gtest.h>

#include <string>

#include "tests/sim_fixture.h"

namespace {

using testing_support::SimGame;

struct Control {
    const char* name;
    const char* setup;   // driver commands that bring it on screen
    bool ofAScreen;      // false for the panels that lie above every screen
};

const Control controls[] = {
    {"start", "", true},
    {"review", "", true},
    {"answer2", "open ques1", true},   // the right answer
    {"answer1", "open ques1", true},   // a wrong one
    {"hint", "open ques1", true},
    {"nextButton", "open ques1;tap answer2;wait 1000", true},
    {"yes", "open ques50;tap answer3;wait 1000;tap nextButton;wait 4000", false},
    {"no", "open ques50;tap answer3;wait 1000;tap nextButton;wait 4000", false},
    {"reviewNo", "open ques50;tap answer3;wait 1000;tap nextButton;wait 4000;tap yes", false},
    {"play", "open ques3;pay", false},
    {"cancel", "open ques3;pay", false},
};

// Changes made while the finger is down: a tester's opening with and
// without a fade, through the restart screen, and through the dialog.
const char* changes[] = {"open ques7", "open ques7 200", "open sceneRestart", "open sceneRestart 100",
                         "open ques7 500;pay;tap play"};

const int liftAfter[] = {1, 150, 1000};

std::string at(const nlohmann::json& object)
{
    return std::to_string(object["x"].get<double>()) + " " + std::to_string(object["y"].get<double>());
}

TEST(HeldTouch, ALiftAfterTheScreenChangedDoesNothingOfTheScreenLeft)
{
    for (const auto& control : controls) {
        for (const char* change : changes) {
            for (const int wait : liftAfter) {
                const std::string label = std::string(control.name) + " held over \"" + change + "\", lifted after " +
                                          std::to_string(wait) + " ms";
                SimGame lifted, held;
                lifted.run(control.setup);
                held.run(control.setup);
                const auto target = lifted.object(control.name);
                ASSERT_FALSE(target.is_null()) << label;
                const std::string script = "press-at " + at(target) + ";" + change + ";wait " + std::to_string(wait);
                lifted.run(script);
                held.run(script);
                lifted.run("release-at " + at(target) + ";wait 3000");
                held.run("wait 3000");
                if (control.ofAScreen) EXPECT_EQ(lifted.state(), held.state()) << label;
            }
        }
    }
}

}  // namespace
