#include "game/store_link.h"

#include "game/settings.h"

namespace trivia {

namespace {
// True when the text holds "7", any one character, then "0" (7.0.6, 17.0.1).
bool looksLikeSeven(const std::string& version)
{
    for (std::size_t i = 0; i + 2 < version.size(); ++i)
        if (version[i] == '7' && version[i + 2] == '0') return true;
    return false;
}
}  // namespace

std::string googlePlayLink()
{
    return std::string("https://") + settings::googlePlayHost + "/store/apps/details?id=" + settings::googleAppID;
}

std::string reviewLink(const std::string& platformName, const std::string& platformVersion)
{
    if (platformName != "iPhone OS") return googlePlayLink();
    if (looksLikeSeven(platformVersion))
        return std::string("itms-apps://") + settings::appStoreHost + "/app/id" + settings::iosStoreId;
    return std::string("http://") + settings::appStoreHost +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + settings::iosStoreId +
           "&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8";
}

}  // namespace trivia
