// How pictures are drawn on the three ways the renderer has: into a surface
// (the software window and snapshots), as textures scaled to their drawn
// size (the software renderer without a surface), and as textures at their
// files' size laid out as they are drawn (as on a GPU). Nine slices keep
// even borders, variants follow the shape, and a button grown without end
// costs no more than the screen.
#include "engine/sdl/stage_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sdl/font_cache.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/ttf_font_metrics.h"
#include "engine/stage.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::Rgb;

enum class Path { Surfaces, ScaledTextures, FileSizeTextures };
const char* nameOf(Path path)
{
    switch (path) {
    case Path::Surfaces: return "into a surface";
    case Path::ScaledTextures: return "textures at their drawn size";
    case Path::FileSizeTextures: return "textures at their files' size";
    }
    return "";
}
constexpr Path allPaths[] = {Path::Surfaces, Path::ScaledTextures, Path::FileSizeTextures};

constexpr int screenWidth = 640, screenHeight = 960;
const Rgb red{255, 0, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};

const char* manifest = R"({
  "screenShapes": {"bg.png": [[800,1200],[800,1732]], "bare.png": [[800,1200],[800,1732]]},
  "plateShapes": {"badge.png": [[420,100],[350,70]]},
  "slices": {"plate.png": [4,4,4,4]}
})";

class PictureDrawing : public testing::Test {
protected:
    PictureDrawing()
        : fonts(std::make_shared<engine::sdl::FontCache>(SDL_TEST_FONTS, sdl_test::bundledFonts())), metrics(fonts)
    {
        // 40 x 20 with a blue border of 4 pixels around a white centre.
        assets.addPictureOf("plate.png", 40, 20, [](int x, int y) {
            return x < 4 || y < 4 || x >= 36 || y >= 16 ? Rgb{0, 0, 200} : white;
        });
        assets.addPictureOf("halves.png", 40, 20, [](int x, int) { return x < 20 ? red : blue; });
        assets.addPicture("bg.png", 8, 12, red);
        assets.addPicture("bg@2x.png", 16, 24, {255, 255, 0});
        assets.addPicture("bg-800x1732.png", 8, 17, {0, 255, 0});  // no "@2x" of its own
        assets.addPicture("bare.png", 8, 12, {0, 255, 255});       // its tall shape is missing
        assets.addPicture("badge.png", 42, 10, {255, 128, 0});
        assets.addPicture("badge-350x70.png", 35, 7, {128, 0, 255});
        assets.addImagesFile("pictures.json", manifest);
    }

    // A fresh stage and renderer on `path`, content area `width` x `height`.
    void start(Path path, double width = 800, double height = 1200, bool highResolution = false)
    {
        stageRenderer.reset();
        renderer.reset();
        stage = std::make_unique<engine::Stage>(width, height, metrics);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        stageRenderer = std::make_unique<engine::sdl::StageRenderer>(renderer.get(), assets.root(), fonts);
        if (path == Path::Surfaces) stageRenderer->setSoftwareTarget(surface.get());
        if (path == Path::FileSizeTextures) stageRenderer->setPicturesAtFileSize(true);
        box = engine::fitContent({width, height}, screenWidth, screenHeight);
        stageRenderer->setView(box, width, height, highResolution);
    }
    void draw()
    {
        stageRenderer->draw(*stage);
        SDL_RenderFlush(renderer.get());
    }
    Rgb at(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }
    Rgb atUnits(double x, double y) const
    {
        return at(static_cast<int>(box.offsetX + x * box.scale), static_cast<int>(box.offsetY + y * box.scale));
    }
    // Pixels of border colour (not near white) from (x, y) stepping by (dx, dy).
    int borderFrom(int x, int y, int dx, int dy) const
    {
        int count = 0;
        while (at(x, y).r < 128) {
            ++count;
            x += dx;
            y += dy;
        }
        return count;
    }

    sdl_test::AssetFolder assets;
    std::shared_ptr<engine::sdl::FontCache> fonts;
    engine::TtfFontMetrics metrics;
    std::unique_ptr<engine::Stage> stage;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::StageRenderer> stageRenderer;
    engine::Letterbox box;
};

TEST_F(PictureDrawing, NineSlicesKeepEveryBorderEvenAndTakeTintAndOpacity)
{
    // Stretched whole, the 40 x 20 plate over 200 x 50 units would have
    // borders of 16 pixels at the sides and 8 at the top and bottom.
    struct Case {
        double scale;
        double border;  // pixels: 4 units at 0.8 pixels a unit, times the scale
    };
    for (const Path path : allPaths) {
        for (const Case c : {Case{1, 3.2}, Case{1.5, 4.8}}) {
            SCOPED_TRACE(std::string(nameOf(path)) + ", scale " + std::to_string(c.scale));
            start(path);
            auto plate = stage->screenLayer().newButton("plate.png", 200, 50, nullptr);
            plate->setPosition(400, 600);
            plate->setScale(c.scale, c.scale);
            draw();
            const int left = static_cast<int>(std::lround(320 - 80 * c.scale));
            const int right = static_cast<int>(std::lround(320 + 80 * c.scale)) - 1;
            const int top = static_cast<int>(std::lround(480 - 20 * c.scale));
            const int bottom = static_cast<int>(std::lround(480 + 20 * c.scale)) - 1;
            const int sides[] = {borderFrom(left, 480, 1, 0), borderFrom(right, 480, -1, 0),
                                 borderFrom(320, top, 0, 1), borderFrom(320, bottom, 0, -1)};
            for (const int side : sides) EXPECT_NEAR(side, c.border, 1.2) << "a border is " << side << " pixels";
            EXPECT_EQ(at(320, 480), white);
        }

        SCOPED_TRACE(nameOf(path));
        start(path);
        auto plate = stage->screenLayer().newButton("plate.png", 200, 50, nullptr);
        plate->setPosition(400, 600);
        plate->setTint({1, 0.5, 1});
        plate->setAlpha(0.5);
        draw();
        EXPECT_TRUE(sdl_test::near(at(320, 480), {128, 64, 128}, 6)) << "centre " << describe(at(320, 480));
        EXPECT_TRUE(sdl_test::near(at(241, 480), {0, 0, 100}, 6)) << "border " << describe(at(241, 480));
        EXPECT_TRUE(sdl_test::near(at(241, 461), {0, 0, 100}, 6)) << "corner " << describe(at(241, 461));
    }
}

TEST_F(PictureDrawing, AButtonGrownWithoutEndCostsNoMoreThanTheScreenAndShowsTheRightPart)
{
    struct Case {
        const char* what;
        const char* file;
        double scale;
        Rgb expected;  // across the screen
    };
    const double huge = std::pow(1.2, 200);
    const Case cases[] = {
        {"pressed 30 times", "halves.png", std::pow(1.2, 30), red},
        {"pressed 200 times", "halves.png", huge, red},
        {"mirrored and pressed 200 times", "halves.png", -huge, blue},
        {"nine slices pressed 200 times", "plate.png", huge, white},
        {"grown past every number", "halves.png", std::numeric_limits<double>::infinity(), black},
        {"a scale that is not a number", "halves.png", std::nan(""), black},
    };
    const std::size_t screenPixels = static_cast<std::size_t>(screenWidth) * screenHeight;
    for (const Path path : allPaths) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(path)) + ", " + c.what);
            start(path);
            auto button = stage->screenLayer().newButton(c.file, 200, 100, nullptr);
            // Placed so that the middle of the screen shows the picture's
            // pixel column 10 of 40 (left of its middle): 10 pixels are
            // 50 units of the button before it grew.
            const double grown = std::abs(c.scale);
            button->setPosition(std::isfinite(grown) ? 400 + 50 * grown : 400, 600);
            button->setScale(c.scale, grown);
            draw();
            EXPECT_LE(stageRenderer->counters().picturePixels, screenPixels);
            for (const int x : {160, 320, 480})
                EXPECT_TRUE(sdl_test::near(at(x, 480), c.expected, 2)) << "at " << x << ": " << describe(at(x, 480));
        }
    }
}

TEST_F(PictureDrawing, FullScreenPicturesFollowTheAreaAndPlatesTheirRectangle)
{
    struct Case {
        const char* what;
        const char* file;
        double areaHeight;
        bool highResolution;
        double width, height;  // the object's rectangle
        Rgb expected;
    };
    const Case cases[] = {
        {"2:3 area: the plain file", "bg.png", 1200, false, 800, 1200, red},
        {"2:3 area at high resolution: its @2x", "bg.png", 1200, true, 800, 1200, {255, 255, 0}},
        {"tall area: the tall shape", "bg.png", 1732, false, 800, 1732, {0, 255, 0}},
        {"tall area at high resolution, no tall @2x: the tall shape", "bg.png", 1732, true, 800, 1732, {0, 255, 0}},
        {"tall shape missing: the plain file", "bare.png", 1732, false, 800, 1732, {0, 255, 255}},
        {"plate made 420 x 100: the plain file", "badge.png", 1200, false, 420, 100, {255, 128, 0}},
        {"plate made 350 x 70: its own shape", "badge.png", 1200, false, 350, 70, {128, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(Path::Surfaces, 800, c.areaHeight, c.highResolution);
        stage->screenLayer().newImage(c.file, c.width, c.height)->setPosition(400, c.areaHeight / 2);
        draw();
        EXPECT_EQ(atUnits(400, c.areaHeight / 2), c.expected) << describe(atUnits(400, c.areaHeight / 2));
    }
}

TEST_F(PictureDrawing, AnUnreadableManifestDrawsPicturesWhole)
{
    assets.addImagesFile("pictures.json", R"({"slices": {"plate.png": [4, 4]}})");
    start(Path::Surfaces);
    stage->screenLayer().newImage("plate.png", 200, 50)->setPosition(400, 600);
    draw();
    EXPECT_NEAR(borderFrom(240, 480, 1, 0), 16, 1) << "the plate is stretched whole, border and all";
}

}  // namespace
