// Making the pixels of a picture drawn in parts (nine slices) or only in
// part (an object larger than the screen), for a renderer that draws in
// software: the result is exactly what is copied to the screen, so it is
// never larger than what shows. Safe to call from worker threads.
#pragma once

#include <vector>

#include "engine/sdl/picture_layout.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

// The region `crop` (in pixels of the drawn rectangle) of `source` drawn as
// `parts`: a new surface of crop.w x crop.h in the source's pixel format,
// transparent where no part lies. Bilinear filtering; each part samples
// only inside its own rectangle of the source, so slices do not bleed into
// each other. Null when `crop` is empty or cannot be allocated.
SurfacePtr composeParts(const SDL_Surface& source, const std::vector<PicturePart>& parts, const PixelBox& crop);

}  // namespace engine::sdl
