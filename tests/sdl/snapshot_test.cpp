// Snapshots draw the stage with the real renderer: checked at probe points
// (in content units) on two screen sizes.
#include "engine/sdl/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content_area.h"
#include "engine/sdl/ttf_font_metrics.h"
#include "engine/stage.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using sdl_test::Rgb;

// Outside the content: the colour the game asks for.
const engine::Color marginColour{92 / 255.0, 10 / 255.0, 18 / 255.0};
// The same colour as marginColour in bytes. The fractions there are whole numbers over 255, so the
// margin can be compared exactly.
const Rgb margin{92, 10, 18};

// Each test puts objects on an 800 x 1200 stage and writes it to a PNG inside its own asset
// folder, which disappears with the fixture.
class SnapshotTest : public testing::Test {
protected:
    SnapshotTest() : metrics(std::string(SDL_TEST_FONTS), sdl_test::bundledFonts()), stage(800, 1200, metrics)
    {
        // White takes on a tint unchanged, so a tinted picture shows exactly the tint colour.
        assets.addPicture("white.png", 20, 10, {255, 255, 255});
        assets.addPicture("pic.png", 20, 10, {255, 0, 0});
        // The variant has twice the pixels and another colour, so a single pixel tells which of
        // the two files was drawn: red for the plain one, yellow for @2x.
        assets.addPicture("pic@2x.png", 40, 20, {255, 255, 0});
        assets.addPicture("plain-only.png", 20, 10, {0, 255, 255});
    }

    // A failed write is recorded but the path is still returned, so callers assert loaded() before
    // they look at pixels.
    std::filesystem::path snapshot(int width, int height, bool highResolution, const std::string& name = "shot.png")
    {
        const auto file = assets.root() / name;
        EXPECT_TRUE(engine::writeSnapshot(stage, assets.root(), sdl_test::bundledFonts(), width, height,
                                          highResolution, file, marginColour));
        return file;
    }

    // Members are built in this order and destroyed in reverse: the stage is given metrics at
    // construction, so metrics has to come first.
    sdl_test::AssetFolder assets;
    engine::TtfFontMetrics metrics;
    engine::Stage stage;
};

struct Size {
    int width, height;
    bool highResolution;
};

// One point to check. The coordinates are scaled to pixels for each output size, so the same table
// serves both sizes.
struct Probe {
    const char* what;
    double x, y;  // content units
    Rgb expected;
    int tolerance;
};

// Lays objects out in two columns, at x 200 and 600, with gaps between them, so each probe at a
// centre sees one object against the black content.
TEST_F(SnapshotTest, DrawsEachKindOfObjectWhereAndHowItBelongs)
{
    auto& view = stage.screenLayer();
    // The position is the centre of the rectangle: 200 x 100 at (200, 200) covers x 100 to 300 and
    // y 150 to 250.
    auto add = [&](double w, double h, double x, double y, engine::Color fill, double alpha = 1) {
        auto rect = view.newRect(w, h);
        rect->setPosition(x, y);
        rect->setFill(fill);
        rect->setAlpha(alpha);
        return rect;
    };
    add(200, 100, 200, 200, {1, 0, 0});
    add(200, 100, 600, 200, {0, 0, 1}, 0.5);
    auto button = view.newButton("white.png", 200, 100, nullptr);
    button->setPosition(200, 500);
    button->setTint({0, 1, 0});
    add(200, 100, 600, 500, {1, 1, 1});
    // Opacity multiplies down the tree: 0.5 for the group times 0.25 for the picture leaves 0.125
    // of white, and 255 * 0.125 is about 32.
    auto faint = view.newGroup();
    faint->setAlpha(0.5);
    auto image = faint->newImage("white.png", 200, 100);
    image->setPosition(200, 800);
    image->setAlpha(0.25);
    add(200, 100, 600, 800, {1, 0, 0})->setVisible(false);
    // Covers y from -150 to 50, so the part below 0 must show and the part above it must not spill
    // into the margin.
    add(800, 200, 400, -50, {1, 1, 1});  // reaches above the content: clipped
    view.newImage("pic.png", 200, 100)->setPosition(600, 1000);
    view.newImage("plain-only.png", 200, 100)->setPosition(200, 1000);

    // Opaque colours must match exactly; blended ones may be off by 2 for rounding.
    const Probe probes[] = {
        {"opaque rect", 200, 200, {255, 0, 0}, 0},
        {"rect at half opacity over the black content", 600, 200, {0, 0, 128}, 2},
        {"tinted button picture", 200, 500, {0, 255, 0}, 0},
        {"untinted rect beside the button", 600, 500, {255, 255, 255}, 0},
        {"picture at 0.25 in a group at 0.5", 200, 800, {32, 32, 32}, 2},
        {"hidden rect", 600, 800, {0, 0, 0}, 0},
        {"top of the content under the clipped rect", 400, 10, {255, 255, 255}, 0},
        {"picture without a high-resolution variant", 200, 1000, {0, 255, 255}, 0},
    };
    // At 640x1000 the scale is 0.8 and the content 960 high, leaving 20 pixels above it. At
    // 1080x1920 the scale is 1.35 and the content 1620 high, leaving 150.
    for (const Size size : {Size{640, 1000, false}, Size{1080, 1920, true}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const sdl_test::Png png(snapshot(size.width, size.height, size.highResolution));
        ASSERT_TRUE(png.loaded());
        ASSERT_EQ(png.width(), size.width);
        ASSERT_EQ(png.height(), size.height);
        const auto box = engine::fitContent({800, 1200}, size.width, size.height);
        for (const auto& probe : probes) {
            // At 640x1000 the probe at (200, 200) reads pixel (160, 180): 200 * 0.8 across, and 20
            // + 200 * 0.8 down.
            const Rgb got = png.at(static_cast<int>(box.offsetX + probe.x * box.scale),
                                   static_cast<int>(box.offsetY + probe.y * box.scale));
            EXPECT_TRUE(sdl_test::near(got, probe.expected, probe.tolerance))
                << probe.what << ": expected " << describe(probe.expected) << ", got " << describe(got);
        }
        // The margin above the content stays the margin, even under the clipped rect.
        const int above = static_cast<int>(box.offsetY) - 3;
        // The check below needs a real margin; here the row is 17 or 147. The clipped rectangle
        // would reach past both rows if it were not cut off.
        ASSERT_GT(above, 0);
        EXPECT_EQ(png.at(size.width / 2, above), margin) << "got " << describe(png.at(size.width / 2, above));
        const Rgb variant = png.at(static_cast<int>(box.offsetX + 600 * box.scale),
                                   static_cast<int>(box.offsetY + 1000 * box.scale));
        // Only the high-resolution size may pick the @2x file. The plain-only probe covers the
        // fallback when no such file exists.
        const Rgb expected = size.highResolution ? Rgb{255, 255, 0} : Rgb{255, 0, 0};
        EXPECT_EQ(variant, expected) << "picture with a @2x variant: expected " << describe(expected) << ", got "
                                     << describe(variant);
    }
}

// The button is drawn first and tinted green, so a tint that carried over to the next object would
// show in the text.
TEST_F(SnapshotTest, TextIsDrawnInItsFillAndTheTintOfAButtonDoesNotReachIt)
{
    auto button = stage.screenLayer().newButton("white.png", 300, 100, nullptr);
    button->setPosition(200, 600);
    button->setTint({0, 1, 0});
    auto text = stage.screenLayer().newText("Harry", "marker felt", 80);
    text->setPosition(600, 600);
    text->setFill({1, 1, 0.5});

    const sdl_test::Png png(snapshot(640, 960, false));
    ASSERT_TRUE(png.loaded());
    // 640x960 has the same shape as 800x1200, so there are no margins and content units turn into
    // pixels by the scale alone.
    const double scale = 0.8;
    int lit = 0;
    // The position is the text's centre, so its box reaches half the measured width and height to
    // each side.
    const int left = static_cast<int>((600 - text->width() / 2) * scale), right = static_cast<int>((600 + text->width() / 2) * scale);
    const int top = static_cast<int>((600 - text->height() / 2) * scale), bottom = static_cast<int>((600 + text->height() / 2) * scale);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const Rgb p = png.at(x, y);
            // Looks only at strongly lit pixels; on the faint edges of letters, rounding would
            // blur the ratio between the channels.
            if (p.r > 200) {
                ++lit;
                // Yellowish (1, 1, 0.5) blended over black: red and green alike, blue half.
                EXPECT_NEAR(p.r, p.g, 3) << "at " << x << "," << y << ": " << describe(p);
                // Blue is half of red: full red 255 goes with blue near 127.5, and doubling allows
                // for the rounding.
                EXPECT_NEAR(p.b * 2, p.r, 6) << "at " << x << "," << y << ": " << describe(p);
            }
        }
    EXPECT_GT(lit, 100) << "the text left too few pixels: " << lit;
    // Nothing of the text is drawn outside its box.
    EXPECT_EQ(png.at(right + 10, 480), (Rgb{0, 0, 0}));
}

TEST_F(SnapshotTest, MissingPictureIsDrawnAsAPlaceholderOfItsSize)
{
    auto picture = stage.screenLayer().newImage("no-such-picture.png", 200, 200);
    picture->setPosition(400, 600);

    const sdl_test::Png png(snapshot(640, 960, false));
    ASSERT_TRUE(png.loaded());
    // 200 units at 0.8 pixels a unit: x from 240 to 400, y from 400 to 560.
    int magenta = 0, black = 0;
    // Starts 2 pixels inside the edge and takes every third pixel, 52 x 52 points in all. Each
    // must be pure magenta or pure black, and both colours must be well represented.
    for (int y = 402; y < 558; y += 3)
        for (int x = 242; x < 398; x += 3) {
            const Rgb p = png.at(x, y);
            if (p == Rgb{255, 0, 255}) ++magenta;
            else if (p == Rgb{0, 0, 0}) ++black;
            else ADD_FAILURE() << "placeholder pixel at " << x << "," << y << " is " << describe(p);
        }
    EXPECT_GT(magenta, 100);
    EXPECT_GT(black, 100);
    // Column 240 is the left edge, (400 - 100) * 0.8, and row 480 is the middle of the picture.
    EXPECT_EQ(png.at(240, 480), (Rgb{255, 0, 255})) << "its border";
    EXPECT_EQ(png.at(230, 480), (Rgb{0, 0, 0})) << "nothing outside it";
}

TEST_F(SnapshotTest, RefusesImpossibleRequestsWithoutLeavingAFile)
{
    struct Case {
        const char* what;
        int width, height;
        std::filesystem::path file;
    };
    const Case cases[] = {
        {"no width", 0, 100, assets.root() / "a.png"},
        {"negative height", 100, -5, assets.root() / "b.png"},
        {"absurd size", 100000, 100000, assets.root() / "c.png"},
        {"folder that does not exist", 64, 96, assets.root() / "missing-folder" / "d.png"},
    };
    for (const auto& c : cases) {
        // No margin colour or problem string is passed here, so this also covers refusals where
        // the caller does not ask for the reason.
        EXPECT_FALSE(engine::writeSnapshot(stage, assets.root(), sdl_test::bundledFonts(), c.width, c.height, false,
                                           c.file))
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.file)) << c.what;
    }
}

// A snapshot replaces its target only with a whole PNG, and only when the
// target is a regular file; anything else is refused and left as it was.
TEST_F(SnapshotTest, ATargetThatIsNotARegularFileOrADiskThatFillsUpLeavesTheTargetAsItWas)
{
    namespace fs = std::filesystem;
    // A good snapshot made first is the file that the failed write further down must leave alone.
    const fs::path good = snapshot(64, 96, false, "good.png");
    const auto goodSize = fs::file_size(good);
    const fs::path fifo = assets.root() / "fifo.png", folder = assets.root() / "folder.png";
    // Opening a FIFO for writing waits for a reader, and there is none, so the refusal has to come
    // before the target is opened.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    for (const auto& [target, type] : {std::pair{fifo, fs::file_type::fifo}, std::pair{folder, fs::file_type::directory},
                                       std::pair{fs::path("/dev/null"), fs::file_type::character}}) {
        std::string problem;
        EXPECT_FALSE(engine::writeSnapshot(stage, assets.root(), sdl_test::bundledFonts(), 64, 96, false, target, {},
                                           &problem));
        EXPECT_EQ(problem, "it exists and is not a regular file") << target;
        // Looks at the type without opening the target; a target replaced by a new file would show
        // up here as a regular file.
        EXPECT_EQ(fs::symlink_status(target).type(), type) << target;
    }

    // A full disk, as a file size limit: writes fail part way (EFBIG).
    stage.screenLayer().newRect(800, 1200)->setFill({0.3, 0.6, 0.9});
    // The limit is set in a child process because a lowered hard limit would stay with the test
    // program and break its later writes.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal ends the process at the limit; when it is ignored, the write
        // returns an error that the code under test can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written =
            engine::writeSnapshot(stage, assets.root(), sdl_test::bundledFonts(), 640, 960, false, good);
        // _exit skips exit handlers and the flushing of inherited buffers, which belong to the
        // parent. Status 0 means the snapshot reported failure, as it should.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Requiring a normal exit also catches a child that crashed instead of reporting failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write on a full disk reported success";
    EXPECT_EQ(fs::file_size(good), goodSize);
    int entries = 0;
    // Counts names that begin with good.png, so a leftover with a suffix added to the target's
    // name would make it 2.
    for (const auto& entry : fs::directory_iterator(assets.root()))
        entries += entry.path().filename().string().rfind("good.png", 0) == 0;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

}  // namespace
