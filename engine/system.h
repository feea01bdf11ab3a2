// System services of the phone (or of the desktop standing in for one).
#pragma once

#include <string>

namespace engine {

struct PixelSize {
    int width = 0, height = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual PixelSize screenSize() const = 0;
    virtual std::string platformName() const = 0;     // "Android", "iPhone OS", ...
    virtual std::string platformVersion() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void hideStatusBar() = 0;
    virtual void setImmersiveSticky() = 0;
};

// The debugging console: lines for developers, never shown to the player.
class Console {
public:
    virtual ~Console() = default;
    virtual void print(const std::string& line) = 0;
};

}  // namespace engine
