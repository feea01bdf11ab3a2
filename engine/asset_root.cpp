#include "engine/asset_root.h"

#include <system_error>

namespace engine {

std::filesystem::path findAssetRoot(const std::string& installFolder)
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto dir = exe.parent_path();
        for (const auto& candidate : {dir / "assets", dir / ".." / "share" / installFolder / "assets"})
            if (std::filesystem::is_directory(candidate / "images", error)) return candidate;
    }
#ifdef SOURCE_TREE_ASSETS
    return SOURCE_TREE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace engine
