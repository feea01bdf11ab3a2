// System services on the desktop: the window's drawable size at launch
// stands in for the phone's screen, links open in the desktop's browser, and
// the phone's status bar and immersive mode do not exist (no-ops).
#pragma once

#include "engine/system.h"

namespace engine::sdl {

class SdlSystem final : public engine::System {
public:
    explicit SdlSystem(PixelSize screen) : m_screen(screen) {}
    PixelSize screenSize() const override { return m_screen; }
    std::string platformName() const override;     // SDL's name, e.g. "Linux"
    std::string platformVersion() const override;  // the kernel release
    void openUrl(const std::string& url) override;
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}

private:
    PixelSize m_screen;
};

// The debugging console: lines on standard output, flushed at once.
class SdlConsole final : public engine::Console {
public:
    void print(const std::string& line) override;
};

}  // namespace engine::sdl
