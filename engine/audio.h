// Sound with numbered channels, 1 to channelCount. A backend without a sound
// device plays nothing and never fails.
#pragma once

#include <string>

#include "engine/clock.h"

namespace engine {

using SoundId = int;

class Audio {
public:
    static constexpr int channelCount = 32;
    static constexpr int anyFreeChannel = 0;

    virtual ~Audio() = default;
    virtual SoundId load(const std::string& file) = 0;  // file name in the sounds folder
    // loops: extra repeats (0 plays once); maxMs: play-time limit, -1 for
    // none. Returns the channel it went to, 0 when it did not play.
    virtual int play(SoundId sound, int channel, int loops, Ms maxMs) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // 0..1
    virtual void fadeOut(int channel, Ms ms) = 0;
    virtual void rewind(int channel) = 0;
    virtual void stop(int channel) = 0;
};

}  // namespace engine
