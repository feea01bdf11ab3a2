// System services in a browser: the canvas's size in device pixels stands
// in for the phone's screen, links open in a new tab, and the phone's status
// bar and immersive mode are the page's business (it goes full screen on a
// tap where the browser lets it), so those two calls do nothing here.
#pragma once

#include <string>
#include <vector>

#include "engine/system.h"
#include "engine/web/platform_name.h"

namespace engine::web {

class WebSystem final : public engine::System {
public:
    WebSystem();  // reads the platform from the browser
    PixelSize screenSize() const override;
    std::string platformName() const override { return m_platform.name; }
    std::string platformVersion() const override { return m_platform.version; }
    void openUrl(const std::string& url) override;
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}

private:
    PlatformName m_platform;
};

// The debugging console: the browser's console.
class WebConsole final : public engine::Console {
public:
    void print(const std::string& line) override;
};

}  // namespace engine::web
