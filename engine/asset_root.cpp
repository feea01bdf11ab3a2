#include "engine/asset_root.h"

#include <system_error>

namespace engine {

std::filesystem::path findAssetRoot()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto dir = exe.parent_path();
        for (const auto& candidate : {dir / "assets", dir / ".." / "share" / "houdini-trivia" / "assets"})
            if (std::filesystem::is_directory(candidate / "images", error)) return candidate;
    }
#ifdef TRIVIA_SOURCE_ASSETS
    return TRIVIA_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace engine
