// Where the game's pictures, sounds and fonts live: "assets" beside the
// binary, the installed share folder ("share/<installFolder>/assets" beside
// the binary's folder), or the source tree of a build.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path findAssetRoot(const std::string& installFolder);

}  // namespace engine
