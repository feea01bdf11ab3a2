// The headless backend: no window, no sound device, no network. Every
// service is honest (a volume set is a volume read back) and records what it
// was asked, so tests and the driver can read it back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/text_layout.h"

namespace engine::headless {

struct SoundPlay {
    Ms t;
    std::string name;
    int channel;
    int loops;
    Ms maxMs;
};

class Audio final : public engine::Audio {
public:
    void setClock(const Clock* clock) { m_clock = clock; }
    SoundId load(const std::string& file) override;
    int play(SoundId sound, int channel, int loops, Ms maxMs) override;
    void setVolume(int channel, double volume) override;
    void fadeOut(int channel, Ms ms) override;
    void rewind(int channel) override;
    void stop(int channel) override;

    const std::vector<SoundPlay>& plays() const { return m_plays; }
    double volume(int channel) const;
    bool playing(int channel) const;  // until stopped or faded out (the backend knows no lengths)
    const std::vector<std::string>& channelLog() const { return m_log; }  // "fadeOut 16 4000", "rewind 16", ...

private:
    const Clock* m_clock = nullptr;
    std::vector<std::string> m_sounds;
    std::vector<SoundPlay> m_plays;
    std::map<int, double> m_volumes;
    std::map<int, bool> m_playing;
    std::vector<std::string> m_log;
};

class Ads final : public engine::Ads {
public:
    void start(const std::string& provider, const std::string& appId) override
    {
        m_provider = provider;
        m_appId = appId;
    }
    void showInterstitial() override { ++m_interstitials; }
    const std::string& provider() const { return m_provider; }
    const std::string& appId() const { return m_appId; }
    int interstitials() const { return m_interstitials; }

private:
    std::string m_provider, m_appId;
    int m_interstitials = 0;
};

class System final : public engine::System {
public:
    System(PixelSize size, std::string name, std::string version)
        : m_size(size), m_name(std::move(name)), m_version(std::move(version)) {}
    PixelSize screenSize() const override { return m_size; }
    std::string platformName() const override { return m_name; }
    std::string platformVersion() const override { return m_version; }
    void openUrl(const std::string& url) override { m_links.push_back(url); }
    void hideStatusBar() override { m_statusBarHidden = true; }
    void setImmersiveSticky() override { ++m_immersive; }

    const std::vector<std::string>& links() const { return m_links; }
    int immersiveRequests() const { return m_immersive; }
    bool statusBarHidden() const { return m_statusBarHidden; }

private:
    PixelSize m_size;
    std::string m_name, m_version;
    std::vector<std::string> m_links;
    int m_immersive = 0;
    bool m_statusBarHidden = false;
};

class Console final : public engine::Console {
public:
    void print(const std::string& line) override { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Passes reads and writes through to another file layer and records the
// names of the stores saved, in order.
class RecordingStoreFiles final : public StoreFiles {
public:
    explicit RecordingStoreFiles(StoreFiles& inner) : m_inner(inner) {}
    std::optional<std::string> read(const std::string& name) override { return m_inner.read(name); }
    bool write(const std::string& name, const std::string& contents) override
    {
        m_saves.push_back(name);
        m_lastWritten[name] = contents;
        return m_inner.write(name, contents);
    }
    SetAside setAside(const std::string& name) override { return m_inner.setAside(name); }
    const std::vector<std::string>& saves() const { return m_saves; }
    // What the latest save of a store wrote, or nothing.
    const std::string* lastWritten(const std::string& name) const
    {
        const auto it = m_lastWritten.find(name);
        return it == m_lastWritten.end() ? nullptr : &it->second;
    }

private:
    StoreFiles& m_inner;
    std::vector<std::string> m_saves;
    std::map<std::string, std::string> m_lastWritten;
};

// Keeps stores in memory: for tests that need no folder.
class MemoryStoreFiles final : public StoreFiles {
public:
    std::optional<std::string> read(const std::string& name) override
    {
        const auto it = m_files.find(name);
        if (it == m_files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& contents) override
    {
        m_files[name] = contents;
        return true;
    }
    SetAside setAside(const std::string& name) override
    {
        const auto it = m_files.find(name);
        if (it == m_files.end()) return {};
        std::string newName;
        for (int n = 1; newName.empty() || m_files.count(newName); ++n) newName = name + ".unreadable-" + std::to_string(n);
        m_files[newName] = std::move(it->second);
        m_files.erase(name);
        return {SetAside::Outcome::Moved, newName};
    }
    std::map<std::string, std::string>& files() { return m_files; }

private:
    std::map<std::string, std::string> m_files;
};

// A fixed-width estimate of text sizes, for tests that have no font files.
class EstimateFontMetrics final : public FontMetrics {
public:
    double lineWidth(std::string_view font, double size, std::string_view line) const override;
    double lineHeight(std::string_view, double size) const override { return size * 1.2; }
};

}  // namespace engine::headless
