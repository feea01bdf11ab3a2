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
#include "engine/headless/recording_services.h"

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

// What stands behind the headless ads, system and console: services that
// do nothing (a fixed screen and platform for the system). The recorders
// in front of them note what the game asked, as they do in front of a real
// backend in the web test build.
namespace quiet {
struct NoAds final : engine::Ads {
    void start(const std::string&, const std::string&) override {}
    void showInterstitial() override {}
};
struct FixedSystem final : engine::System {
    FixedSystem(PixelSize size, std::string name, std::string version)
        : size(size), name(std::move(name)), version(std::move(version)) {}
    PixelSize screenSize() const override { return size; }
    std::string platformName() const override { return name; }
    std::string platformVersion() const override { return version; }
    void openUrl(const std::string&) override {}
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}
    PixelSize size;
    std::string name, version;
};
struct NoConsole final : engine::Console {
    void print(const std::string&) override {}
};
}  // namespace quiet

// Each recorder only keeps a reference to its quiet service, which is
// built right after it and never called before.
class Ads final : public RecordingAds {
public:
    Ads() : RecordingAds(m_quiet) {}

private:
    quiet::NoAds m_quiet;
};

class System final : public RecordingSystem {
public:
    System(PixelSize size, std::string name, std::string version)
        : RecordingSystem(m_quiet), m_quiet(size, std::move(name), std::move(version)) {}

private:
    quiet::FixedSystem m_quiet;
};

class Console final : public RecordingConsole {
public:
    Console() : RecordingConsole(m_quiet) {}

private:
    quiet::NoConsole m_quiet;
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
