// Anti-aliased quarter circles for rounded rectangles: one white disc
// texture per pixel radius, coloured when drawn. A rounded rectangle is four
// corners cut from the disc and three plain fills that do not overlap, so a
// translucent one blends evenly, and any size reuses the same small texture.
#pragma once

#include <cstdint>

#include "engine/sdl/aged_cache.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class CornerCache final {
public:
    explicit CornerCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // A (2 radius) x (2 radius) texture of a white disc with soft edges; null if it cannot be made.
    SDL_Texture* disc(int radius, std::uint64_t frame);
    void sweep(std::uint64_t frame, std::uint64_t keepFrames) { m_discs.sweep(frame, keepFrames); }
    std::size_t size() const { return m_discs.size(); }
    void clear() { m_discs.clear(); }

private:
    SDL_Renderer* m_renderer;
    AgedCache<int, TexturePtr> m_discs;
};

}  // namespace engine::sdl
