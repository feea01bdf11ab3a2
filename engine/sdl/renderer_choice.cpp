#include "engine/sdl/renderer_choice.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine::sdl {

bool hasGraphicsDevice()
{
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

void setRendererHints()
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer writes to the window's own framebuffer (without
    // this SDL first opens a throwaway OpenGL context to decide).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

RendererPtr createWindowRenderer(SDL_Window* window)
{
    // No vsync: the loop paces itself and an idle frame presents nothing.
    const Uint32 first = hasGraphicsDevice() ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    const Uint32 second = first == SDL_RENDERER_ACCELERATED ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (RendererPtr renderer{SDL_CreateRenderer(window, -1, first)}) return renderer;
    return RendererPtr(SDL_CreateRenderer(window, -1, second));
}

}  // namespace engine::sdl
