// Sound through SDL_mixer on SDL's dummy audio driver: which mixer channel
// each of our channels lands on, volumes, stopping, and silence without a
// device or a sound. Sounds are played looping forever, so nothing here
// depends on how long they last.
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

#include "tests/sdl/sdl_test_support.h"

namespace {

using engine::Audio;
using engine::sdl::SdlAudio;

// Each test builds its own SdlAudio, loads sounds by file name, plays them, and then asks
// SDL_mixer directly what is going on, so the results do not rest on what SdlAudio says of itself.
// The game counts channels from 1 and the mixer from 0, so the game's channel 16 is checked as
// mixer channel 15. Looping sounds never end by themselves, which is why the set of playing
// channels can be compared exactly, with no waiting.
constexpr int forever = -1;

// Scans upwards from mixer channel 0, so the result is in ascending order and can be compared with
// a literal list. Mix_Playing() also counts a paused channel as playing.
std::vector<int> playingMixerChannels()
{
    std::vector<int> channels;
    for (int c = 0; c < Audio::channelCount; ++c)
        if (Mix_Playing(c)) channels.push_back(c);
    return channels;
}

TEST(SdlAudio, PlaysOnAnyFreeChannelNeverTakeTheGamesNumberedChannels)
{
    SdlAudio audio(SDL_TEST_SOUNDS);
    const auto cheers = audio.load("cheers.mp3");
    ASSERT_TRUE(audio.hasDevice());
    audio.play(cheers, 16, forever, -1);
    // Channel 16 is already taken and no sound ever ends, so the forty requests fill the free
    // channels and the surplus must be dropped. A surplus sound that spilled onto a numbered
    // channel would show up as an extra entry.
    for (int i = 0; i < 40; ++i) audio.play(cheers, Audio::anyFreeChannel, forever, -1);

    std::vector<int> expected;
    for (int c = 0; c < SdlAudio::freeChannels; ++c) expected.push_back(c);
    expected.push_back(15);  // our channel 16
    EXPECT_EQ(playingMixerChannels(), expected);
}

TEST(SdlAudio, NumberedChannelsAreOneBased)
{
    SdlAudio audio(SDL_TEST_SOUNDS);
    const auto click = audio.load("click.mp3");
    ASSERT_TRUE(audio.hasDevice());
    // 1 and 32 are the two ends of the range and land on 0 and 31, while 17 lands on 16. The other
    // two numbers must start nothing anywhere, since the whole mixer is compared.
    for (int channel : {1, 17, 32, 0 - 1, 33}) audio.play(click, channel, forever, -1);
    EXPECT_EQ(playingMixerChannels(), (std::vector<int>{0, 16, 31})) << "channels -1 and 33 do not exist";
}

TEST(SdlAudio, VolumeStopAndFadeAct)
{
    SdlAudio audio(SDL_TEST_SOUNDS);
    audio.setVolume(3, 0.5);  // before the device is open: applied when it opens
    const auto cheers = audio.load("cheers.mp3");
    ASSERT_TRUE(audio.hasDevice());
    // Passing -1 to Mix_Volume() asks for the volume without changing it. Half of the maximum of
    // 128 is 64.
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME / 2);

    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // The cases share one audio object and run in order, so state carries over: channel 7, started
    // by the first rewind case, is the one stopped in the next. Volumes are fractions of 128, so
    // 0.25 gives 32 and 0.75 gives 96. The fade lasts 60000 ms so that it is still under way when
    // it is checked.
    const Case cases[] = {
        {"volume of one channel", [&] { audio.setVolume(16, 0.25); }, [] { return Mix_Volume(15, -1) == 32 && Mix_Volume(14, -1) == 128; }},
        {"volume out of range is clamped", [&] { audio.setVolume(5, 7.0); }, [] { return Mix_Volume(4, -1) == 128; }},
        {"volume of every channel", [&] { audio.setVolume(0, 0.75); }, [] { return Mix_Volume(0, -1) == 96 && Mix_Volume(31, -1) == 96; }},
        {"stop", [&] { audio.play(cheers, 5, forever, -1); audio.stop(5); }, [] { return !Mix_Playing(4); }},
        {"fade out", [&] { audio.play(cheers, 6, forever, -1); audio.fadeOut(6, 60000); }, [] { return Mix_FadingChannel(5) == MIX_FADING_OUT; }},
        {"rewind keeps a playing channel playing", [&] { audio.play(cheers, 7, forever, -1); audio.rewind(7); }, [] { return Mix_Playing(6) && Mix_FadingChannel(6) == MIX_NO_FADING; }},
        {"rewind of a stopped channel starts nothing", [&] { audio.stop(7); audio.rewind(7); }, [] { return !Mix_Playing(6); }},
        {"stop of every channel", [&] { audio.play(cheers, 8, forever, -1); audio.stop(0); }, [] { return playingMixerChannels().empty(); }},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST(SdlAudio, OpenedInTheBackgroundTheFirstPlayWaitsForTheDevice)
{
    SdlAudio audio(SDL_TEST_SOUNDS);
    const auto click = audio.load("click.mp3");
    audio.openInBackground();
    const auto cheers = audio.load("cheers.mp3");  // while the device may still be opening
    // Nothing asks hasDevice() first, so play() itself has to wait for the opening. If it gave up
    // early, mixer channel 1 would be absent from the list.
    audio.play(click, 2, forever, -1);
    audio.play(cheers, 3, forever, -1);
    EXPECT_EQ(playingMixerChannels(), (std::vector<int>{1, 2}));
}

TEST(SdlAudio, MissingOrUndecodableSoundsStaySilent)
{
    sdl_test::AssetFolder assets;
    std::ofstream(assets.root() / "junk.mp3") << "this is not a sound";
    SdlAudio audio(assets.root());
    const auto missing = audio.load("no-such-sound.mp3");
    const auto junk = audio.load("junk.mp3");
    // With a device known to be open, the silence below can only come from the sounds.
    ASSERT_TRUE(audio.hasDevice());
    // The last two ids were never handed out by load(), one below the range and one far above the
    // two loads made here.
    for (const auto sound : {missing, junk, engine::SoundId{-1}, engine::SoundId{99}}) audio.play(sound, 4, forever, -1);
    EXPECT_TRUE(playingMixerChannels().empty());
}

TEST(SdlAudio, WithoutASoundDeviceTheGameIsSilentAndEveryCallIsHarmless)
{
    // Copied into a string at once, because setenv() may invalidate the pointer that getenv()
    // returned.
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys audio before the driver name is put back, so this object lives
        // wholly under the unusable driver.
        SdlAudio audio(SDL_TEST_SOUNDS);
        const auto click = audio.load("click.mp3");
        audio.openInBackground();
        audio.setVolume(1, 0.5);
        audio.play(click, Audio::anyFreeChannel, 0, -1);
        audio.play(click, 16, forever, 4000);
        audio.fadeOut(16, 100);
        audio.rewind(16);
        audio.stop(0);
        EXPECT_FALSE(audio.hasDevice());
        // load() still gives an id that is not negative, so a caller need not treat a silent
        // machine differently.
        EXPECT_GE(audio.load("cheers.mp3"), 0);
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

// Loading races the opening on the worker thread every time the game
// starts; a hundred starts in a row must decode both sounds every time.
TEST(SdlAudio, AHundredStartsInARowDecodeEverySound)
{
    int silentStarts = 0;
    for (int start = 0; start < 100; ++start) {
        // Local to the loop body, so each round constructs and destroys the whole audio object.
        SdlAudio audio(SDL_TEST_SOUNDS);
        audio.openInBackground();
        const auto click = audio.load("click.mp3");
        const auto cheers = audio.load("cheers.mp3");
        audio.play(click, 1, forever, -1);
        audio.play(cheers, 16, forever, -1);
        // The comparison adds 1 for a start whose playing channels are not exactly 0 and 15.
        // Counting instead of stopping at the first one shows how frequent a failure is.
        silentStarts += playingMixerChannels() != std::vector<int>{0, 15};
    }
    EXPECT_EQ(silentStarts, 0);
}

TEST(SdlAudio, AFifoInPlaceOfASoundIsNeverOpened)
{
    sdl_test::AssetFolder assets;
    // Opening a FIFO for reading blocks until a writer appears, and there is none here, so an
    // attempt to open it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((assets.root() / "click.mp3").c_str(), 0644), 0);
    SdlAudio audio(assets.root());
    const auto click = audio.load("click.mp3");
    ASSERT_TRUE(audio.hasDevice());
    audio.play(click, 1, forever, -1);
    EXPECT_TRUE(playingMixerChannels().empty());
}

}  // namespace
