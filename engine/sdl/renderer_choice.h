// Which SDL_Renderer the window gets. With a graphics device the GPU draws
// (SDL's accelerated renderer). Without one, "accelerated" would mean
// OpenGL rasterised on the CPU, which costs a large library and much of a
// second to start and draws no faster than SDL's own software renderer, so
// the software renderer draws straight into the window instead. Either
// falls back to the other.
#pragma once

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

bool hasGraphicsDevice();  // a GPU the system's OpenGL can use
// SDL's hints for the renderer; before SDL starts threads of its own (SDL's
// hints are not safe to change while another thread reads them).
void setRendererHints();
RendererPtr createWindowRenderer(SDL_Window* window);

}  // namespace engine::sdl
