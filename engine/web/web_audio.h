// Sound through Web Audio, with the same channel rules as the desktop: 32
// channels, a play on "any free channel" takes one of channels 1 to 15 (so
// it never cuts off the cheer on 16), a channel's volume stays until it is
// set again, a fade-out ramps the channel down and stops it, rewinding a
// playing channel starts its sound again with the same repeats and time
// limit (a channel that is fading keeps fading), and channel 0 means every
// channel for volume, fade-out and stop.
//
// The browser lets a page make sound only after the player's first touch;
// sounds decode while the game loads. Until a sound is decoded, or when it
// cannot be, its plays are silent; nothing here ever fails the game.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::web {

class WebAudio final : public engine::Audio {
public:
    static constexpr int freeChannels = 15;

    SoundId load(const std::string& file) override;
    int play(SoundId sound, int channel, int loops, Ms maxMs) override;
    void setVolume(int channel, double volume) override;
    void fadeOut(int channel, Ms ms) override;
    void rewind(int channel) override;
    void stop(int channel) override;

private:
    std::vector<std::string> m_files;
};

}  // namespace engine::web
