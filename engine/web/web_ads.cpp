#include "engine/web/web_ads.h"

namespace engine::web {

void WebAds::start(const std::string& provider, const std::string& appId)
{
    m_card.start(provider, appId);
}

void WebAds::showInterstitial() { m_card.showInterstitial(); }

}  // namespace engine::web
