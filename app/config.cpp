#include "app/config.h"

#include <cmath>

namespace trivia {

engine::ContentArea contentAreaFor(int pixelWidth, int pixelHeight)
{
    if (pixelWidth <= 0 || pixelHeight <= 0) return {designWidth, designHeight};
    const double ratio = static_cast<double>(pixelHeight) / static_cast<double>(pixelWidth);
    engine::ContentArea area;
    area.width = ratio > designRatio ? designWidth : std::ceil(designHeight / ratio);
    area.height = ratio < designRatio ? designHeight : std::ceil(designWidth * ratio);
    return area;
}

bool usesHighResolution(double pixelsPerUnit) { return pixelsPerUnit >= highResolutionThreshold; }

}  // namespace trivia
