// Wrappers that pass every call through to another backend's service and
// note what the game asked, for a test build that plays on a real backend
// (the browser tests' site) and reads it back the way the driver does.
// Players' builds never wrap their services.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/system.h"

namespace engine::headless {

struct NotedPlay {
    Ms t;
    std::string name;  // file name without its extension
    int channel;       // the channel it went to (0: it did not play)
};

class RecordingAudio final : public engine::Audio {
public:
    RecordingAudio(engine::Audio& inner, std::function<Ms()> now) : m_inner(inner), m_now(std::move(now)) {}
    SoundId load(const std::string& file) override;
    int play(SoundId sound, int channel, int loops, Ms maxMs) override;
    void setVolume(int channel, double volume) override { m_inner.setVolume(channel, volume); }
    void fadeOut(int channel, Ms ms) override { m_inner.fadeOut(channel, ms); }
    void rewind(int channel) override { m_inner.rewind(channel); }
    void stop(int channel) override { m_inner.stop(channel); }
    const std::vector<NotedPlay>& plays() const { return m_plays; }

private:
    engine::Audio& m_inner;
    std::function<Ms()> m_now;
    std::map<SoundId, std::string> m_names;
    std::vector<NotedPlay> m_plays;
};

class RecordingSystem : public engine::System {
public:
    explicit RecordingSystem(engine::System& inner) : m_inner(inner) {}
    PixelSize screenSize() const override { return m_inner.screenSize(); }
    std::string platformName() const override { return m_inner.platformName(); }
    std::string platformVersion() const override { return m_inner.platformVersion(); }
    void openUrl(const std::string& url) override;
    void hideStatusBar() override;
    void setImmersiveSticky() override;
    const std::vector<std::string>& links() const { return m_links; }
    int immersiveRequests() const { return m_immersive; }
    bool statusBarHidden() const { return m_statusBarHidden; }

private:
    engine::System& m_inner;
    std::vector<std::string> m_links;
    int m_immersive = 0;
    bool m_statusBarHidden = false;
};

class RecordingConsole : public engine::Console {
public:
    explicit RecordingConsole(engine::Console& inner) : m_inner(inner) {}
    void print(const std::string& line) override;
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    engine::Console& m_inner;
    std::vector<std::string> m_lines;
};

class RecordingAds : public engine::Ads {
public:
    explicit RecordingAds(engine::Ads& inner) : m_inner(inner) {}
    void start(const std::string& provider, const std::string& appId) override;
    void showInterstitial() override;
    void attach(Stage& stage) override { m_inner.attach(stage); }
    const std::string& provider() const { return m_provider; }
    const std::string& appId() const { return m_appId; }
    int interstitials() const { return m_interstitials; }

private:
    engine::Ads& m_inner;
    std::string m_provider, m_appId;
    int m_interstitials = 0;
};

}  // namespace engine::headless
