#include <gtest/gtest.h>

#include "app/config.h"
#include "engine/content_area.h"

namespace {

struct Row {
    int pixelWidth, pixelHeight;
    double width, height, pixelsPerUnit;
    bool highResolution;
};

TEST(ContentArea, WorkedTable)
{
    const Row rows[] = {
        {640, 960, 800, 1200, 0.80, false},   {720, 1280, 800, 1423, 0.90, false},
        {1080, 1920, 800, 1423, 1.35, true},  {1200, 1920, 800, 1280, 1.50, true},
        {768, 1024, 900, 1200, 0.85, false},  {1536, 2048, 900, 1200, 1.71, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.pixelWidth) + "x" + std::to_string(row.pixelHeight));
        const auto area = trivia::contentAreaFor(row.pixelWidth, row.pixelHeight);
        EXPECT_EQ(area.width, row.width);
        EXPECT_EQ(area.height, row.height);
        const auto box = engine::fitContent(area, row.pixelWidth, row.pixelHeight);
        EXPECT_NEAR(box.scale, row.pixelsPerUnit, 0.005);
        EXPECT_EQ(trivia::usesHighResolution(box.scale), row.highResolution);
        // Letterboxed: the content fits and is centred.
        EXPECT_LE(area.width * box.scale, row.pixelWidth + 1e-9);
        EXPECT_LE(area.height * box.scale, row.pixelHeight + 1e-9);
        EXPECT_GE(box.offsetX, 0);
        EXPECT_GE(box.offsetY, 0);
    }
}

TEST(ContentArea, AlwaysHoldsTheDesignCanvasOnOddShapes)
{
    for (auto [w, h] : {std::pair{1, 4000}, {4000, 1}, {333, 500}, {1000, 1499}, {1000, 1501}}) {
        const auto area = trivia::contentAreaFor(w, h);
        EXPECT_GE(area.width, 800) << w << "x" << h;
        EXPECT_GE(area.height, 1200) << w << "x" << h;
    }
}

TEST(ContentArea, HighResolutionNames)
{
    EXPECT_EQ(engine::highResolutionName("tavro1.jpg"), "tavro1@2x.jpg");
    EXPECT_EQ(engine::highResolutionName("review-button.png"), "review-button@2x.png");
    EXPECT_EQ(engine::highResolutionName("noext"), "noext@2x");
}

TEST(ContentArea, ThresholdIsInclusive)
{
    EXPECT_TRUE(trivia::usesHighResolution(1.3));
    EXPECT_FALSE(trivia::usesHighResolution(1.2999));
}

}  // namespace
