// One texture per line of text, rasterised with SDL_ttf at the device's
// pixel size so text stays crisp at any window size. A line is rasterised
// once in white and coloured when drawn, so neither redrawing nor a change
// of colour renders it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sdl/aged_cache.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FontCache;

class TextCache final {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // the line as a texture,
        SDL_Surface* surface = nullptr;  // or, when surfaces are kept, as pixels; both null: nothing to draw
        int width = 0, height = 0;       // pixels
    };

    TextCache(SDL_Renderer* renderer, FontCache& fonts) : m_renderer(renderer), m_fonts(fonts) {}

    // Keep lines as surfaces for drawing straight into a surface, instead of textures.
    void setKeepSurfaces(bool on)
    {
        if (on != m_keepSurfaces) m_lines.clear();
        m_keepSurfaces = on;
    }
    Line get(std::string_view role, int pixelSize, const std::string& text, std::uint64_t frame);
    void sweep(std::uint64_t frame, std::uint64_t keepFrames) { m_lines.sweep(frame, keepFrames); }
    std::size_t size() const { return m_lines.size(); }
    void clear() { m_lines.clear(); }
    int rasterisations() const { return m_rasterisations; }

private:
    struct Entry {
        TexturePtr texture;
        SurfacePtr surface;
        int width = 0, height = 0;
    };

    SDL_Renderer* m_renderer;
    FontCache& m_fonts;
    AgedCache<std::tuple<std::string, int, std::string>, Entry> m_lines;  // (font file, px, text)
    int m_rasterisations = 0;
    bool m_keepSurfaces = false;
};

}  // namespace engine::sdl
