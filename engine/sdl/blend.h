// Copying a picture onto a 32-bit surface with a colour and an opacity of
// its own, for drawing in software: SDL's own blitters take a slow general
// path as soon as a picture with transparency is also faded, which is what
// every fade does. Straight (not premultiplied) alpha, as SDL blends.
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace engine::sdl {

struct BlendMods {
    std::uint8_t r = 255, g = 255, b = 255;  // colour multiplied in (a tint, a text's fill)
    std::uint8_t alpha = 255;                // opacity multiplied in
    bool flipX = false, flipY = false;
};

// Whether blendSurface() can draw from `source` onto `target`: both
// ARGB8888 or RGB888 (the same layout; RGB888 has no transparency).
bool canBlend(const SDL_Surface& source, const SDL_Surface& target);

// Draws all of `source` with its top-left corner at (x, y) of `target`,
// only inside `clip`.
void blendSurface(const SDL_Surface& source, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                  const BlendMods& mods);

}  // namespace engine::sdl
