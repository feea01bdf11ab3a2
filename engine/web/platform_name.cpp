#include "engine/web/platform_name.h"

#include <cctype>

namespace engine::web {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The run of digits and separators right after `marker`, with "_" written
// as "." (iOS writes "17_1_2"); empty when no digit follows the marker.
std::string versionAfter(std::string_view text, std::string_view marker)
{
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        std::size_t i = at + marker.size();
        if (i >= text.size() || !isDigit(text[i])) continue;
        std::string version;
        while (i < text.size()) {
            const char c = text[i];
            if (isDigit(c)) {
                version += c;
            } else if ((c == '_' || c == '.') && i + 1 < text.size() && isDigit(text[i + 1])) {
                version += '.';
            } else {
                break;
            }
            ++i;
        }
        return version;
    }
    return {};
}

}  // namespace

PlatformName platformFromBrowser(std::string_view userAgent, int maxTouchPoints)
{
    if (contains(userAgent, "iPhone") || contains(userAgent, "iPad") || contains(userAgent, "iPod")) {
        // "CPU iPhone OS 17_1_2 like Mac OS X" and, on iPads, "CPU OS 16_6 like Mac OS X".
        std::string version = versionAfter(userAgent, "iPhone OS ");
        if (version.empty()) version = versionAfter(userAgent, "CPU OS ");
        return {"iPhone OS", version};
    }
    if (contains(userAgent, "Android")) return {"Android", versionAfter(userAgent, "Android ")};
    if (contains(userAgent, "Macintosh") && maxTouchPoints > 1) {
        // An iPad asking for desktop pages: Safari's own version follows the system's.
        return {"iPhone OS", versionAfter(userAgent, "Version/")};
    }
    return {"Web", ""};
}

}  // namespace engine::web
