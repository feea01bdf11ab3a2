#include "engine/sdl/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Far beyond any screen, and exact in a double: edges are clamped to it.
constexpr double farEdge = 1e15;

std::int64_t snappedEdge(double edge) { return std::llround(std::clamp(edge, -farEdge, farEdge)); }

}  // namespace

PixelRect snappedRect(double left, double top, double right, double bottom)
{
    if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom)) return {};
    const std::int64_t x0 = snappedEdge(left), y0 = snappedEdge(top);
    const std::int64_t x1 = snappedEdge(right), y1 = snappedEdge(bottom);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    const std::int64_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const std::int64_t x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PicturePart> pictureParts(const Insets* slices, const Shape& picture, double density, const Shape& base,
                                      double drawnWidth, double drawnHeight)
{
    if (!(base.width > 0 && base.height > 0 && picture.width > 0 && picture.height > 0 && density > 0)) return {};
    if (!slices) return {{0, 0, picture.width, picture.height, 0, 0, drawnWidth, drawnHeight}};
    // The slices are laid out in units on the base rectangle, then the whole
    // result is stretched to the drawn size (the object's own scale included).
    const double toPixelsX = drawnWidth / base.width, toPixelsY = drawnHeight / base.height;
    const Shape plain{picture.width / density, picture.height / density};
    std::vector<PicturePart> parts;
    for (const SlicePart& slice : nineSlices(*slices, plain, base))
        parts.push_back({slice.srcX * density, slice.srcY * density, slice.srcW * density, slice.srcH * density,
                         slice.dstX * toPixelsX, slice.dstY * toPixelsY, slice.dstW * toPixelsX,
                         slice.dstH * toPixelsY});
    return parts;
}

PixelRect visiblePart(const PixelRect& drawn, const PixelRect& clip, int screenWidth, int screenHeight, bool flipX,
                      bool flipY)
{
    if (drawn.w <= screenWidth && drawn.h <= screenHeight) return {0, 0, drawn.w, drawn.h};
    PixelRect part = intersection(drawn, clip);
    if (part.empty()) return {};
    part.x -= drawn.x;
    part.y -= drawn.y;
    if (flipX) part.x = drawn.w - part.x - part.w;
    if (flipY) part.y = drawn.h - part.y - part.h;
    return part;
}

}  // namespace engine::sdl
