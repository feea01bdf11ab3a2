// Full-screen pictures come in the shapes players' screens have: at every
// screen size the game meets, the variant the engine picks is stretched by
// no more than 3 % over the content area, and every file the picture
// manifest names ships at the pixel size its shape says.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/config.h"
#include "app/startup.h"
#include "engine/content_area.h"
#include "engine/picture_variants.h"

namespace {

namespace fs = std::filesystem;

struct Pixels {
    int width = 0, height = 0;
};

// The size a PNG or JPEG file declares, read from its header.
std::optional<Pixels> pictureSize(const fs::path& file)
{
    // A file that cannot be opened gives a count of 0 below, so the buffer shrinks to nothing,
    // both size checks fail and the result is nullopt.
    std::ifstream in(file, std::ios::binary);
    std::string bytes(64 * 1024, '\0');  // the header lies well within this
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was read, so that the bounds checks below refer to real bytes and
    // not to the zero padding of a short file.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // Goes through unsigned char because plain char may be signed, and 0xFF would then become a
    // huge number and never match a marker.
    const auto at = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    // Both formats store the high byte first: 0x03 0x20 gives 3 * 256 + 32 = 800.
    const auto big16 = [&](std::size_t i) { return static_cast<int>(at(i) << 8 | at(i + 1)); };
    if (bytes.size() > 24 && bytes.compare(1, 3, "PNG") == 0)
        return Pixels{big16(18), big16(22)};  // IHDR width and height (high bytes are 0 for our sizes)
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return std::nullopt;
    // Walks the JPEG segments after the two start bytes. The bound keeps i + 8, the last byte read
    // for a frame header, inside the buffer.
    for (std::size_t i = 2; i + 9 < bytes.size();) {
        if (at(i) != 0xFF) return std::nullopt;
        const unsigned marker = at(i + 1);
        // The three codes left out lie in the same range but do not start a frame, so their bytes
        // hold no picture size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The height comes first in a frame header, after the two length bytes and one precision
        // byte.
        if (startOfFrame) return Pixels{big16(i + 7), big16(i + 5)};
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        i += 2 + static_cast<std::size_t>(big16(i + 2));
    }
    return std::nullopt;
}

struct ScreenSize {
    int width, height;
};
constexpr std::array<ScreenSize, 11> screens{{{640, 960}, {720, 1280}, {1080, 1920}, {1200, 1920}, {768, 1024},
                                              {1536, 2048}, {360, 800}, {390, 844}, {412, 915}, {820, 1180},
                                              {1440, 3120}}};

class Stretch : public testing::Test {
protected:
    void SetUp() override
    {
        images = trivia::gameAssets() / "images";
        const fs::path manifest = images / "pictures.json";
        // Skipping in SetUp also keeps the test body from running, so no test sees the empty
        // variants.
        if (!fs::exists(manifest)) GTEST_SKIP() << "no picture manifest at " << manifest << ": nothing to measure";
        std::ifstream in(manifest, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        variants = engine::PictureVariants::parse(text.str());
    }

    fs::path images;
    engine::PictureVariants variants;
};

TEST_F(Stretch, TheChosenVariantIsStretchedByAtMostThreePercentAtEveryScreenSize)
{
    // With no shapes the loops below would pass without having measured anything.
    ASSERT_FALSE(variants.screenShapes().empty());
    std::printf("%-10s %-11s %-10s %-24s %s\n", "screen", "area", "plain", "worst variant", "stretch");
    double worstBefore = 0, worstAfter = 0;
    for (const ScreenSize screen : screens) {
        const engine::ContentArea area = trivia::contentAreaFor(screen.width, screen.height);
        const engine::Shape areaShape{area.width, area.height};
        double before = 0, after = 0;
        std::string worstFile;
        for (const auto& [file, shapes] : variants.screenShapes()) {
            const std::string chosen = variants.fileFor(file, area, areaShape);
            // Works out the expected choice separately from fileFor. The first shape in a list
            // belongs to the plain file name; the others add their size to it.
            const engine::Shape& shape = shapes[engine::nearestShape(shapes, areaShape)];
            EXPECT_EQ(chosen, shape == shapes.front() ? file : engine::shapeVariantName(file, shape));
            const double stretch = engine::stretchOf(shape, areaShape);
            EXPECT_LE(stretch, 0.03) << file << " as " << chosen << " on " << screen.width << "x" << screen.height;
            // What the stretch would be if only the plain file existed. It feeds the printed table
            // and is not checked.
            before = std::max(before, engine::stretchOf(shapes.front(), areaShape));
            // Greater or equal, so that a file is named in the table even when every stretch is 0;
            // on a tie the last one is shown.
            if (stretch >= after) {
                after = stretch;
                worstFile = chosen;
            }
        }
        std::printf("%4dx%-5d %4.0fx%-6.0f %5.1f %%    %-24s %4.1f %%\n", screen.width, screen.height, area.width,
                    area.height, 100 * before, worstFile.c_str(), 100 * after);
        worstBefore = std::max(worstBefore, before);
        worstAfter = std::max(worstAfter, after);
    }
    std::printf("worst stretch of a full-screen picture: %.1f %% drawn plain, %.1f %% with its variants\n",
                100 * worstBefore, 100 * worstAfter);
}

TEST_F(Stretch, EveryFileTheManifestNamesShipsAtItsShapesPixelSize)
{
    // An ASSERT leaves only this lambda, so a missing file ends the check of its own shape before
    // the empty size is used, and the loops go on to the next.
    const auto check = [&](const std::string& file, const engine::Shape& shape, bool plainIsFirst) {
        const std::string name = plainIsFirst ? file : engine::shapeVariantName(file, shape);
        // A shape of 800x1734 thus needs a plain file of that size and a high-resolution one of
        // 1600x3468.
        for (const auto& [variant, density] : {std::pair{name, 1}, std::pair{engine::highResolutionName(name), 2}}) {
            const auto size = pictureSize(images / variant);
            ASSERT_TRUE(size) << variant << " is missing or not a PNG or JPEG";
            EXPECT_EQ(size->width, static_cast<int>(shape.width) * density) << variant;
            EXPECT_EQ(size->height, static_cast<int>(shape.height) * density) << variant;
        }
    };
    for (const auto* table : {&variants.screenShapes(), &variants.plateShapes()})
        for (const auto& [file, shapes] : *table)
            for (std::size_t i = 0; i < shapes.size(); ++i) check(file, shapes[i], i == 0);
}

}  // namespace
