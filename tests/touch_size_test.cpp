// The stage's minimum touch size: a button drawn smaller than it takes
// touches in an area widened around its centre, the topmost button wins
// where two such areas overlap, and with the default of 0 a button takes
// touches exactly where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_services.h"
#include "engine/stage.h"

namespace {

// Two buttons 100x20 units, centres 30 units apart, "low" drawn below
// (and so under) "high".
struct TwoButtons {
    engine::headless::EstimateFontMetrics metrics;
    engine::Stage stage{800, 1200, metrics};
    std::vector<std::string> heard;

    TwoButtons()
    {
        add("low", 400, 630);
        add("high", 400, 600);
    }

    void add(const std::string& name, double x, double y)
    {
        auto button = stage.screenLayer().newButton("b.png", 100, 20, [this, name](engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) heard.push_back(name + " tapped");
            if (phase == engine::TouchPhase::Cancelled) heard.push_back(name + " cancelled");
        });
        button->setName(name);
        button->setPosition(x, y);
    }

    std::string hitAt(double x, double y) const
    {
        const auto hit = stage.hitTest(x, y);
        return hit ? hit->name() : "nothing";
    }
};

TEST(TouchSize, SmallButtonsTakeTouchesInTheirWidenedArea)
{
    struct Case {
        double minSize, x, y;
        const char* hit;
    };
    const Case cases[] = {
        // Default: only what is drawn.
        {0, 400, 600, "high"},
        {0, 400, 611, "nothing"},   // just below high's drawn edge
        {0, 400, 589, "nothing"},   // just above it
        {0, 449, 630, "low"},
        {0, 451, 630, "nothing"},
        // 44 units: high takes 578..622, low 608..652, each still 100 wide.
        {44, 400, 579, "high"},
        {44, 400, 577, "nothing"},
        {44, 400, 651, "low"},
        {44, 400, 653, "nothing"},
        {44, 451, 600, "nothing"},  // narrower than wide enough: not widened sideways
        {44, 400, 615, "high"},     // where both areas overlap, the topmost
        {44, 400, 621, "high"},
        {44, 400, 623, "low"},
        // Wider than drawn, too.
        {120, 459, 600, "high"},
        {120, 461, 600, "nothing"},
    };
    for (const auto& c : cases) {
        TwoButtons game;
        game.stage.setMinTouchSize(c.minSize);
        EXPECT_EQ(game.hitAt(c.x, c.y), c.hit) << "min " << c.minSize << " at " << c.x << "," << c.y;
    }
}

TEST(TouchSize, AReleaseInsideTheWidenedAreaIsATap)
{
    struct Case {
        double minSize, releaseY;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {44, 580, {"high tapped"}},
        {44, 576, {"high cancelled"}},
        {0, 589, {"high cancelled"}},
        {0, 591, {"high tapped"}},
    };
    for (const auto& c : cases) {
        TwoButtons game;
        game.stage.setMinTouchSize(c.minSize);
        game.stage.touch(engine::TouchPhase::Began, 400, 600);
        game.stage.touch(engine::TouchPhase::Ended, 400, c.releaseY);
        EXPECT_EQ(game.heard, c.heard) << "min " << c.minSize << ", released at y " << c.releaseY;
    }
}

TEST(TouchSize, OnlyButtonsAreWidened)
{
    TwoButtons game;
    auto cover = game.stage.panelLayer().newRect(100, 10);
    cover->setPosition(400, 300);
    cover->setCatchesTouches(true);
    cover->setName("cover");
    game.stage.setMinTouchSize(44);
    EXPECT_EQ(game.hitAt(400, 304), "cover");
    EXPECT_EQ(game.hitAt(400, 310), "nothing");
    game.stage.setMinTouchSize(-5);
    EXPECT_EQ(game.stage.minTouchSize(), 0);
}

}  // namespace
