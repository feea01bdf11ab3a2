// Links asked for during a touch open once each as it ends; others at once.
#include "engine/held_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HeldLinks, OneOpeningPerLinkPerTouchAndAtOnceOutsideATouch)
{
    const struct {
        const char* what;
        std::string script;  // b: touch began, e: touch ended, a/c: the game asks for link A or C
        std::vector<std::string> openedAfterEach;  // what has opened after each step
    } cases[] = {
        {"outside any touch: at once", "aa", {"A", "AA"}},
        {"a drag that asks on every event: once, at the end", "baaaae", {"", "", "", "", "", "A"}},
        {"two links in one touch: each once, in order", "bacae", {"", "", "", "", "AC"}},
        {"a new touch may open the same link again", "baebae", {"", "", "A", "A", "A", "AA"}},
        {"an end with nothing asked opens nothing", "be", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string opened;
        engine::HeldLinks links([&](const std::string& url) { opened += url == "https://a" ? "A" : "C"; });
        for (std::size_t i = 0; i < c.script.size(); ++i) {
            const char step = c.script[i];
            if (step == 'b') links.touchBegan();
            if (step == 'e') links.touchEnded();
            if (step == 'a') links.request("https://a");
            if (step == 'c') links.request("https://c");
            EXPECT_EQ(opened, c.openedAfterEach[i]) << "after step " << i;
        }
    }
}

}  // namespace
