/*
 * Runs reviewLink over a table of platform names and versions and compares each answer with one of
 * three addresses built from the ids in the settings, then expects googlePlayLink to give the same
 * Play address.
 */
#include <gtest/gtest.h>

#include "game/settings.h"
#include "game/store_link.h"

namespace {

TEST(StoreLink, ChosenByPlatformAndVersion)
{
    const std::string app = std::string("itms-apps://itunes.apple.com/app/id") + trivia::settings::iosStoreId;
    const std::string reviews = std::string("http://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=") +
                                trivia::settings::iosStoreId + "&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8";
    const std::string play = std::string("https://play.google.com/store/apps/details?id=") + trivia::settings::googleAppID;
    // The rows pin how loosely the version is matched: 17.0.1 leads to the app page as 7.0.6 does,
    // and so does 7x0, while 7.1.2 and an empty version lead to the reviews. The platform name is
    // case-sensitive.
    struct Case {
        const char* platform;
        const char* version;
        std::string expected;
    } cases[] = {
        {"iPhone OS", "7.0.6", app},     {"iPhone OS", "17.0.1", app},   {"iPhone OS", "7.1.2", reviews},
        {"iPhone OS", "8.0", reviews},   {"iPhone OS", "16.4", reviews}, {"iPhone OS", "", reviews},
        {"iPhone OS", "7x0", app},       {"Android", "7.0.6", play},     {"Android", "14", play},
        {"Linux", "6.1", play},          {"iphone os", "7.0", play},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trivia::reviewLink(c.platform, c.version), c.expected) << c.platform << " " << c.version;
    EXPECT_EQ(trivia::googlePlayLink(), play);
}

}  // namespace
