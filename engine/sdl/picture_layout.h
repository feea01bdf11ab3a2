// Where a picture's pixels go on the screen. Objects can be drawn at any
// size (a button grows by 1.2 on every press, for ever), so a drawn
// rectangle is kept in doubles, whole pixels but unbounded, and only its
// part on screen ever becomes integers, pixels or allocations.
#pragma once

#include <compare>
#include <vector>

#include "engine/picture_variants.h"

namespace engine::sdl {

// A rectangle of whole pixels at any size (edges rounded, not clamped).
struct PixelBox {
    double x = 0, y = 0, w = 0, h = 0;
    // Finite and not empty: something that can be drawn.
    bool drawable() const;
    auto operator<=>(const PixelBox&) const = default;
};

// A rectangle of pixels on a target.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// Edges rounded to whole pixels: neighbouring objects stay seamless.
PixelBox snappedBox(double left, double top, double right, double bottom);
// The part of `box` inside `bounds` (empty when none).
PixelRect shownPart(const PixelBox& box, const PixelRect& bounds);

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
// top-left corner: all of it when it is no larger than the screen, else
// only what lies inside `clip` (for a mirrored picture, measured in the
// unmirrored one). Never larger than the screen.
PixelBox visiblePart(const PixelBox& drawn, const PixelRect& clip, int screenWidth, int screenHeight, bool flipX,
                     bool flipY);

}  // namespace engine::sdl
