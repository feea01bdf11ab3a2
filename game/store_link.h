// The review link: the App Store on "iPhone OS", Google Play elsewhere.
#pragma once

#include <string>

namespace trivia {

std::string reviewLink(const std::string& platformName, const std::string& platformVersion);
std::string googlePlayLink();

}  // namespace trivia
