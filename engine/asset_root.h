// Where the game's pictures, sounds and fonts live: "assets" beside the
// binary, the installed share folder, or the source tree of a build.
#pragma once

#include <filesystem>

namespace engine {

std::filesystem::path findAssetRoot();

}  // namespace engine
