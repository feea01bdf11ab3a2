#include "engine/web/web_audio.h"

#include <emscripten/emscripten.h>

namespace engine::web {

namespace {
EM_JS(void, jsAudioLoad, (int sound, const char* file), { engineWeb.audio.load(sound, UTF8ToString(file)); });
EM_JS(int, jsAudioPlay, (int sound, int channel, int loops, double maxMs, int freeChannels),
      { return engineWeb.audio.play(sound, channel, loops, maxMs, freeChannels); });
EM_JS(void, jsAudioVolume, (int channel, double volume), { engineWeb.audio.setVolume(channel, volume); });
EM_JS(void, jsAudioFadeOut, (int channel, double ms), { engineWeb.audio.fadeOut(channel, ms); });
EM_JS(void, jsAudioRewind, (int channel), { engineWeb.audio.rewind(channel); });
EM_JS(void, jsAudioStop, (int channel), { engineWeb.audio.stop(channel); });

bool isChannel(int channel) { return channel >= 1 && channel <= Audio::channelCount; }
bool isChannelOrAll(int channel) { return channel == 0 || isChannel(channel); }
}  // namespace

SoundId WebAudio::load(const std::string& file)
{
    const auto sound = static_cast<SoundId>(m_files.size());
    m_files.push_back(file);
    jsAudioLoad(sound, file.c_str());
    return sound;
}

int WebAudio::play(SoundId sound, int channel, int loops, Ms maxMs)
{
    if (sound < 0 || sound >= static_cast<SoundId>(m_files.size())) return 0;
    if (channel != anyFreeChannel && !isChannel(channel)) return 0;
    return jsAudioPlay(sound, channel, loops, static_cast<double>(maxMs), freeChannels);
}

void WebAudio::setVolume(int channel, double volume)
{
    if (!isChannelOrAll(channel)) return;
    jsAudioVolume(channel, volume < 0 ? 0 : volume > 1 ? 1 : volume);
}

void WebAudio::fadeOut(int channel, Ms ms)
{
    if (isChannelOrAll(channel)) jsAudioFadeOut(channel, static_cast<double>(ms));
}

void WebAudio::rewind(int channel)
{
    if (isChannel(channel)) jsAudioRewind(channel);
}

void WebAudio::stop(int channel)
{
    if (isChannelOrAll(channel)) jsAudioStop(channel);
}

}  // namespace engine::web
