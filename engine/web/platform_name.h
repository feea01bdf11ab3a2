// The platform name and version the game sees on the web, read from the
// browser: "iPhone OS" with the OS version on iPhones and iPads (an iPad
// that asks for desktop pages says "Macintosh" but has a touch screen),
// "Android" with its version on Android, "Web" everywhere else.
#pragma once

#include <string>
#include <string_view>

namespace engine::web {

struct PlatformName {
    std::string name;
    std::string version;  // dotted, e.g. "17.1.2"; empty when the browser does not tell
};

PlatformName platformFromBrowser(std::string_view userAgent, int maxTouchPoints);

}  // namespace engine::web
