// The platform name the web build reports, from real browsers' user agents.
// It picks the store link, so a wrong answer sends players to the wrong store.
#include <gtest/gtest.h>

#include "engine/web/platform_name.h"

namespace {

using engine::web::platformFromBrowser;

TEST(WebPlatformName, IPhoneIsIPhoneOsWithItsDottedVersion)
{
    const auto platform = platformFromBrowser(
        "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "Version/17.1.2 Mobile/15E148 Safari/604.1",
        5);
    EXPECT_EQ(platform.name, "iPhone OS");
    EXPECT_EQ(platform.version, "17.1.2");
}

TEST(WebPlatformName, ChromeOnIPhoneReadsTheSystemVersionNotChromes)
{
    const auto platform = platformFromBrowser(
        "Mozilla/5.0 (iPhone; CPU iPhone OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1",
        5);
    EXPECT_EQ(platform.name, "iPhone OS");
    EXPECT_EQ(platform.version, "16.6");
}

TEST(WebPlatformName, IPadInMobileModeIsIPhoneOs)
{
    const auto platform = platformFromBrowser(
        "Mozilla/5.0 (iPad; CPU OS 7_0_4 like Mac OS X) AppleWebKit/537.51.1 (KHTML, like Gecko) Version/7.0 "
        "Mobile/11B554a Safari/9537.53",
        5);
    EXPECT_EQ(platform.name, "iPhone OS");
    EXPECT_EQ(platform.version, "7.0.4");
}

TEST(WebPlatformName, IPadAskingForDesktopPagesIsStillIPhoneOs)
{
    const char* agent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                        "Version/17.2 Safari/605.1.15";
    const auto ipad = platformFromBrowser(agent, 5);
    EXPECT_EQ(ipad.name, "iPhone OS");
    EXPECT_EQ(ipad.version, "17.2");
    // The very same text from a Mac, which has no touch screen, is a desktop.
    EXPECT_EQ(platformFromBrowser(agent, 0).name, "Web");
}

TEST(WebPlatformName, AndroidWithItsVersion)
{
    const auto phone = platformFromBrowser(
        "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile "
        "Safari/537.36",
        5);
    EXPECT_EQ(phone.name, "Android");
    EXPECT_EQ(phone.version, "14");
    const auto firefox =
        platformFromBrowser("Mozilla/5.0 (Android 13; Mobile; rv:121.0) Gecko/121.0 Firefox/121.0", 5);
    EXPECT_EQ(firefox.name, "Android");
    EXPECT_EQ(firefox.version, "13");
    const auto old = platformFromBrowser(
        "Mozilla/5.0 (Linux; U; Android 4.0.3; ko-kr; LG-L160L Build/IML74K) AppleWebkit/534.30 (KHTML, like Gecko) "
        "Version/4.0 Mobile Safari/534.30",
        1);
    EXPECT_EQ(old.version, "4.0.3");
}

TEST(WebPlatformName, DesktopsAndOddTextsAreWeb)
{
    EXPECT_EQ(platformFromBrowser("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                  "HeadlessChrome/120.0.0.0 Safari/537.36",
                                  0)
                  .name,
              "Web");
    EXPECT_EQ(platformFromBrowser("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:121.0) Gecko/20100101 Firefox/121.0", 10)
                  .name,
              "Web");
    const auto empty = platformFromBrowser("", 0);
    EXPECT_EQ(empty.name, "Web");
    EXPECT_EQ(empty.version, "");
    // A marker at the very end, or followed by no digit, gives no version and no crash.
    EXPECT_EQ(platformFromBrowser("iPhone OS ", 0).version, "");
    EXPECT_EQ(platformFromBrowser("Android", 0).version, "");
    EXPECT_EQ(platformFromBrowser("Android 14_", 0).version, "14");
}

}  // namespace
