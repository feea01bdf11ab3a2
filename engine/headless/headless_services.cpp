#include "engine/headless/headless_services.h"

namespace engine::headless {

SoundId Audio::load(const std::string& file)
{
    m_sounds.push_back(file);
    return static_cast<SoundId>(m_sounds.size() - 1);
}

int Audio::play(SoundId sound, int channel, int loops, Ms maxMs)
{
    if (sound < 0 || sound >= static_cast<SoundId>(m_sounds.size())) return 0;
    if (channel == anyFreeChannel) channel = 1;  // the backend knows no lengths: every click ends at once
    std::string name = m_sounds[static_cast<std::size_t>(sound)];
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    m_plays.push_back({m_clock ? m_clock->now() : 0, name, channel, loops, maxMs});
    m_playing[channel] = true;
    return channel;
}

void Audio::setVolume(int channel, double volume)
{
    m_volumes[channel] = volume;
    m_log.push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
}

void Audio::fadeOut(int channel, Ms ms)
{
    m_log.push_back("fadeOut " + std::to_string(channel) + " " + std::to_string(ms));
}

void Audio::rewind(int channel) { m_log.push_back("rewind " + std::to_string(channel)); }

void Audio::stop(int channel)
{
    m_playing[channel] = false;
    m_log.push_back("stop " + std::to_string(channel));
}

double Audio::volume(int channel) const
{
    const auto it = m_volumes.find(channel);
    return it == m_volumes.end() ? 1.0 : it->second;
}

bool Audio::playing(int channel) const
{
    const auto it = m_playing.find(channel);
    return it != m_playing.end() && it->second;
}

double EstimateFontMetrics::lineWidth(std::string_view, double size, std::string_view line) const
{
    std::size_t characters = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 code points
    return static_cast<double>(characters) * size * 0.45;
}

}  // namespace engine::headless
