// System services on the desktop: the window's drawable size at launch
// stands in for the phone's screen, links open in the desktop's browser
// (once per touch, as it ends: see heldLinks()), and the phone's status bar
// and immersive mode do not exist (no-ops).
#pragma once

#include "engine/held_links.h"
#include "engine/system.h"

namespace engine::sdl {

class SdlSystem final : public engine::System {
public:
    explicit SdlSystem(PixelSize screen);
    PixelSize screenSize() const override { return m_screen; }
    std::string platformName() const override;     // SDL's name, e.g. "Linux"
    std::string platformVersion() const override;  // the kernel release
    void openUrl(const std::string& url) override;
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}
    HeldLinks& heldLinks() { return m_links; }  // the frame loop tells it when touches begin and end

private:
    PixelSize m_screen;
    HeldLinks m_links;
};

// The debugging console: lines on standard output, flushed at once.
class SdlConsole final : public engine::Console {
public:
    void print(const std::string& line) override;
};

}  // namespace engine::sdl
