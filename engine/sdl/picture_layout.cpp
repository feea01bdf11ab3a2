/*
 * Works out in doubles where a picture lands and which part of it is needed, without calling SDL.
 * visiblePart() uses shownPart() to limit an oversized drawing to the clip, and pictureParts()
 * maps source pixels to drawn pixels. Input that is empty or not finite yields an empty result
 * instead of an error.
 */
#include "engine/sdl/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

bool PixelBox::drawable() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
}

PixelBox snappedBox(double left, double top, double right, double bottom)
{
    const double x0 = std::round(left), y0 = std::round(top);
    // The size comes from the rounded edges, not from rounding the width: 0.4 to 10.6 becomes 0 to
    // 11, 11 pixels wide, although 10.2 alone would round to 10.
    return {x0, y0, std::round(right) - x0, std::round(bottom) - y0};
}

PixelRect shownPart(const PixelBox& box, const PixelRect& bounds)
{
    if (!box.drawable()) return {};
    const double x0 = std::max(box.x, static_cast<double>(bounds.x));
    const double y0 = std::max(box.y, static_cast<double>(bounds.y));
    const double x1 = std::min(box.x + box.w, static_cast<double>(bounds.x + bounds.w));
    const double y1 = std::min(box.y + box.h, static_cast<double>(bounds.y + bounds.h));
    if (!(x1 > x0 && y1 > y0)) return {};
    // Within `bounds` now, so within range of an int.
    const int left = static_cast<int>(x0), top = static_cast<int>(y0);
    return {left, top, static_cast<int>(x1) - left, static_cast<int>(y1) - top};
}

std::vector<PicturePart> pictureParts(const Insets* slices, const Shape& picture, double density, const Shape& base,
                                      double drawnWidth, double drawnHeight)
{
    if (!(base.width > 0 && base.height > 0 && picture.width > 0 && picture.height > 0 && density > 0)) return {};
    if (!slices) return {{0, 0, picture.width, picture.height, 0, 0, drawnWidth, drawnHeight}};
    // The slices are laid out in units on the base rectangle, then the whole
    // result is stretched to the drawn size (the object's own scale included).
    const double toPixelsX = drawnWidth / base.width, toPixelsY = drawnHeight / base.height;
    // A 200-pixel "@2x" picture is 100 units wide here; source positions are multiplied by 2 again
    // below, and a 100-unit base drawn at 150 pixels stretches targets by 1.5.
    const Shape plain{picture.width / density, picture.height / density};
    std::vector<PicturePart> parts;
    for (const SlicePart& slice : nineSlices(*slices, plain, base))
        parts.push_back({slice.srcX * density, slice.srcY * density, slice.srcW * density, slice.srcH * density,
                         slice.dstX * toPixelsX, slice.dstY * toPixelsY, slice.dstW * toPixelsX,
                         slice.dstH * toPixelsY});
    return parts;
}

PixelBox visiblePart(const PixelBox& drawn, const PixelRect& clip, int screenWidth, int screenHeight, bool flipX,
                     bool flipY)
{
    if (!drawn.drawable()) return {};
    // Kept whole even when partly off screen, so moving the picture does not change its crop.
    if (drawn.w <= screenWidth && drawn.h <= screenHeight) return {0, 0, drawn.w, drawn.h};
    const PixelRect shown = shownPart(drawn, clip);
    if (shown.empty()) return {};
    PixelBox part{shown.x - drawn.x, shown.y - drawn.y, static_cast<double>(shown.w), static_cast<double>(shown.h)};
    // Showing the left 300 of 1000 mirrored pixels needs the unmirrored ones from 1000 - 0 - 300 =
    // 700 on.
    if (flipX) part.x = drawn.w - part.x - part.w;
    if (flipY) part.y = drawn.h - part.y - part.h;
    return part;
}

}  // namespace engine::sdl
