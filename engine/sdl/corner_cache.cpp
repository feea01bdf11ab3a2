#include "engine/sdl/corner_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Texture* CornerCache::disc(int radius, std::uint64_t frame)
{
    if (TexturePtr* found = m_discs.find(radius, frame)) return found->get();
    const int size = 2 * radius;
    TexturePtr texture;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < size; ++x) {
                // Coverage of the pixel by the disc, from the distance of its centre to the edge.
                const double d = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
                const double coverage = std::clamp(radius - d + 0.5, 0.0, 1.0);
                const auto alpha = static_cast<Uint32>(std::lround(coverage * 255));
                row[x] = (alpha << 24) | 0xFFFFFFu;
            }
        }
        texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return m_discs.insert(radius, std::move(texture), frame).get();
}

}  // namespace engine::sdl
