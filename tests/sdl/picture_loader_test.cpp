// Pictures decoded ahead on worker threads and handed over once.
#include "engine/sdl/picture_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/sdl/sdl_test_support.h"

namespace {

TEST(PictureLoader, HandsOverEachRequestedPictureOnce)
{
    sdl_test::AssetFolder assets;
    assets.addPicture("a.png", 30, 20, {10, 20, 30});
    assets.addPicture("b.png", 5, 5, {0, 0, 0}, 128);
    const auto a = assets.root() / "images" / "a.png", b = assets.root() / "images" / "b.png";
    const auto missing = assets.root() / "images" / "missing.png";

    engine::sdl::PictureLoader loader(2);
    loader.request(a);
    loader.request(a);
    loader.request(b);
    loader.request(missing);

    const auto first = loader.take(a);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 30);
    EXPECT_EQ(first->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(loader.take(a)) << "taken already";
    const auto second = loader.take(b);
    ASSERT_TRUE(second);
    EXPECT_FALSE(loader.take(missing));
    EXPECT_FALSE(loader.take(assets.root() / "images" / "never-asked.png"));
}

TEST(PictureLoader, StoppingDropsWhatWasNotTakenAndRefusesMore)
{
    sdl_test::AssetFolder assets;
    assets.addPicture("a.png", 300, 200, {10, 20, 30});
    const auto a = assets.root() / "images" / "a.png";
    engine::sdl::PictureLoader loader(1);
    for (int i = 0; i < 20; ++i) loader.request(a.string() + std::string(i, '/'));  // same file, many names
    loader.stop();
    EXPECT_FALSE(loader.requested(a));
    loader.request(a);
    EXPECT_FALSE(loader.take(a));
}

}  // namespace
