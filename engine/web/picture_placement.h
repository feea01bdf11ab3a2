// Where a picture's pixels land on the canvas, in device pixels with
// whole-pixel edges: the whole picture over its object's rectangle, or, for
// a nine-sliced plate, nine parts whose corners keep their size in units.
// Plain arithmetic, so that it is tested natively.
#pragma once

#include <vector>

#include "engine/content_area.h"
#include "engine/picture_variants.h"

namespace engine::web {

struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Whole-pixel edges keep neighbouring objects seamless, as on the desktop.
PixelRect snapped(double left, double top, double right, double bottom);

// The content area's rectangle on the canvas.
PixelRect contentRect(const Letterbox& box, const ContentArea& area);

// An object as the stage holds it: centre and base size in content units,
// and its scale (negative for a mirrored object).
struct Placement {
    double x = 0, y = 0, baseWidth = 0, baseHeight = 0, xScale = 1, yScale = 1;
};

// The object's rectangle on the canvas.
PixelRect placedRect(const Placement& object, const Letterbox& box);

struct PicturePart {
    double srcX, srcY, srcW, srcH;  // in pixels of the plain picture
    PixelRect dst;
    bool operator==(const PicturePart&) const = default;
};

// The nine parts of a sliced picture of `picture` plain pixels: laid out at
// the object's base size, then scaled as a whole by the object's scale.
// Mirroring is left to the caller (the parts are given unmirrored).
std::vector<PicturePart> slicedParts(const Insets& insets, const Shape& picture, const Placement& object,
                                     const Letterbox& box);

}  // namespace engine::web
