#include "engine/web/picture_placement.h"

#include <cmath>

namespace engine::web {

PixelRect snapped(double left, double top, double right, double bottom)
{
    const double x0 = std::round(left), y0 = std::round(top);
    return {x0, y0, std::round(right) - x0, std::round(bottom) - y0};
}

PixelRect contentRect(const Letterbox& box, const ContentArea& area)
{
    return snapped(box.offsetX, box.offsetY, box.offsetX + area.width * box.scale,
                   box.offsetY + area.height * box.scale);
}

PixelRect placedRect(const Placement& object, const Letterbox& box)
{
    const double w = std::abs(object.baseWidth * object.xScale), h = std::abs(object.baseHeight * object.yScale);
    const double left = box.offsetX + (object.x - w / 2) * box.scale;
    const double top = box.offsetY + (object.y - h / 2) * box.scale;
    return snapped(left, top, left + w * box.scale, top + h * box.scale);
}

std::vector<PicturePart> slicedParts(const Insets& insets, const Shape& picture, const Placement& object,
                                     const Letterbox& box)
{
    const Shape base{object.baseWidth, object.baseHeight};
    const double kx = std::abs(object.xScale) * box.scale, ky = std::abs(object.yScale) * box.scale;
    const double left = box.offsetX + object.x * box.scale - base.width / 2 * kx;
    const double top = box.offsetY + object.y * box.scale - base.height / 2 * ky;
    std::vector<PicturePart> parts;
    for (const SlicePart& part : nineSlices(insets, picture, base)) {
        const PixelRect dst = snapped(left + part.dstX * kx, top + part.dstY * ky, left + (part.dstX + part.dstW) * kx,
                                      top + (part.dstY + part.dstH) * ky);
        if (dst.width > 0 && dst.height > 0) parts.push_back({part.srcX, part.srcY, part.srcW, part.srcH, dst});
    }
    return parts;
}

}  // namespace engine::web
