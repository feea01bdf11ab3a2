// Which pictures the web backend fetches, and when: the first frame's
// before the game starts, the rest in the background right after, in the
// order the game will need them. Each picture the game names becomes the
// variants this device draws: the one shape of a full-screen picture that
// fits the content area, and every shape of a button plate (the screens
// draw plates at several sizes). Every name appears once, at its first need.
#pragma once

#include <string>
#include <vector>

#include "engine/content_area.h"
#include "engine/picture_variants.h"

namespace engine::web {

struct LoadingPlan {
    std::vector<std::string> first;  // before the first frame
    std::vector<std::string> later;  // in the background, in this order
};

LoadingPlan planPictures(const PictureVariants& variants, const ContentArea& area,
                         const std::vector<std::string>& firstPictures, const std::vector<std::string>& laterPictures);

// One name a line, as the page's loader reads a list.
std::string joinLines(const std::vector<std::string>& names);

}  // namespace engine::web
