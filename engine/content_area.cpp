#include "engine/content_area.h"

#include <algorithm>

namespace engine {

Letterbox fitContent(const ContentArea& area, int pixelWidth, int pixelHeight)
{
    Letterbox box;
    if (area.width <= 0 || area.height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return box;
    box.scale = std::min(pixelWidth / area.width, pixelHeight / area.height);
    box.offsetX = std::max(0.0, (pixelWidth - area.width * box.scale) / 2);
    box.offsetY = std::max(0.0, (pixelHeight - area.height * box.scale) / 2);
    return box;
}

std::string withSuffix(const std::string& file, const std::string& suffix)
{
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
    return file.substr(0, dot) + suffix + file.substr(dot);
}

}  // namespace engine
