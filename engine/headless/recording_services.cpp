#include "engine/headless/recording_services.h"

namespace engine::headless {

SoundId RecordingAudio::load(const std::string& file)
{
    const SoundId sound = m_inner.load(file);
    std::string name = file;
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    m_names[sound] = std::move(name);
    return sound;
}

int RecordingAudio::play(SoundId sound, int channel, int loops, Ms maxMs)
{
    const int used = m_inner.play(sound, channel, loops, maxMs);
    if (const auto it = m_names.find(sound); it != m_names.end()) m_plays.push_back({m_now ? m_now() : 0, it->second, used});
    return used;
}

void RecordingSystem::openUrl(const std::string& url)
{
    m_links.push_back(url);
    m_inner.openUrl(url);
}

void RecordingSystem::hideStatusBar()
{
    m_statusBarHidden = true;
    m_inner.hideStatusBar();
}

void RecordingSystem::setImmersiveSticky()
{
    ++m_immersive;
    m_inner.setImmersiveSticky();
}

void RecordingConsole::print(const std::string& line)
{
    m_lines.push_back(line);
    m_inner.print(line);
}

void RecordingAds::start(const std::string& provider, const std::string& appId)
{
    m_provider = provider;
    m_appId = appId;
    m_inner.start(provider, appId);
}

void RecordingAds::showInterstitial()
{
    ++m_interstitials;
    m_inner.showInterstitial();
}

}  // namespace engine::headless
