// Where a picture's pixels go on the screen. Objects can be drawn at any
// size (a button grows by 1.2 on every press, for ever), so sizes are
// computed in doubles and 64-bit integers with clamped edges: no size
// overflows, and only the part of a picture that is on screen is ever made.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/picture_variants.h"

namespace engine::sdl {

struct PixelRect {
    std::int64_t x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    auto operator<=>(const PixelRect&) const = default;
};

// A rectangle with its edges rounded to whole pixels (neighbouring objects
// stay seamless), each clamped to a range far beyond any screen; empty when
// an edge is not a number.
PixelRect snappedRect(double left, double top, double right, double bottom);
PixelRect intersection(const PixelRect& a, const PixelRect& b);

// One part of a picture as drawn: a rectangle of the picture's own pixels
// and where it goes, in pixels from the drawn rectangle's top-left corner.
struct PicturePart {
    double srcX, srcY, srcW, srcH;
    double dstX, dstY, dstW, dstH;
};

// The parts of a picture of `picture` pixels (`density` pixels a unit: 2 for
// "@2x") made with a rectangle of `base` units and drawn over `drawnWidth` x
// `drawnHeight` pixels: nine slices with `slices`, else the whole picture.
std::vector<PicturePart> pictureParts(const Insets* slices, const Shape& picture, double density, const Shape& base,
                                      double drawnWidth, double drawnHeight);

// The part of a drawn rectangle worth making into pixels, relative to its
// top-left corner: all of it when it fits on the screen, else only what
// lies inside `clip` (for a mirrored picture, measured in the unmirrored one).
PixelRect visiblePart(const PixelRect& drawn, const PixelRect& clip, int screenWidth, int screenHeight, bool flipX,
                      bool flipY);

}  // namespace engine::sdl
