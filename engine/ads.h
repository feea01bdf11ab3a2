// The advertising service. The game starts it and asks for interstitials;
// it never listens to what becomes of them.
#pragma once

#include <string>

namespace engine {

class Stage;

class Ads {
public:
    virtual ~Ads() = default;
    virtual void start(const std::string& provider, const std::string& appId) = 0;
    virtual void showInterstitial() = 0;
    virtual void attach(Stage&) {}  // backends that draw their ads over the game
};

}  // namespace engine
