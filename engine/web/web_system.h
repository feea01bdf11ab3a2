// System services in a browser: the canvas's size in device pixels stands
// in for the phone's screen, links open in a new tab, and the phone's status
// bar and immersive mode are the page's business (it goes full screen on a
// tap where the browser lets it), so those two calls are only noted.
// Everything the game asks is kept for the test hook.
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
    void hideStatusBar() override { m_statusBarHidden = true; }
    void setImmersiveSticky() override { ++m_immersive; }

    const std::vector<std::string>& links() const { return m_links; }
    int immersiveRequests() const { return m_immersive; }
    bool statusBarHidden() const { return m_statusBarHidden; }

private:
    PlatformName m_platform;
    std::vector<std::string> m_links;
    int m_immersive = 0;
    bool m_statusBarHidden = false;
};

// The debugging console: the browser's console, plus a copy of every line.
class WebConsole final : public engine::Console {
public:
    void print(const std::string& line) override;
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

}  // namespace engine::web
