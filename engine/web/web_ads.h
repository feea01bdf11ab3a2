// Advertising on the web: no ad network is wired in, so every interstitial
// request shows the engine's labelled test card over the game, drawn on the
// canvas like everything else. The requests are kept for the test hook.
#pragma once

#include <string>

#include "engine/ads.h"
#include "engine/sdl/test_interstitial.h"

namespace engine::web {

class WebAds final : public engine::Ads {
public:
    void start(const std::string& provider, const std::string& appId) override;
    void showInterstitial() override;
    void attach(Stage& stage) override { m_card.attach(stage); }

    const std::string& provider() const { return m_provider; }
    const std::string& appId() const { return m_appId; }
    int interstitials() const { return m_card.requests(); }

private:
    engine::sdl::TestInterstitialAds m_card;
    std::string m_provider, m_appId;
};

}  // namespace engine::web
