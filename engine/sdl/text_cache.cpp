#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/font_cache.h"
#include "engine/sdl/log_once.h"

namespace engine::sdl {

TextCache::Line TextCache::get(std::string_view role, int pixelSize, const std::string& text, std::uint64_t frame)
{
    if (text.empty() || pixelSize < 1) return {};
    const std::string file = m_fonts.fileFor(role);
    if (file.empty()) return {};
    auto key = std::make_tuple(file, pixelSize, text);
    if (const Entry* entry = m_lines.find(key, frame))
        return {entry->texture.get(), entry->surface.get(), entry->width, entry->height};

    // The same line at other sizes (a resized window) is dropped unless this frame drew it.
    m_lines.eraseIf([&](const auto& other, std::uint64_t lastUsed) {
        return lastUsed < frame && std::get<2>(other) == text && std::get<0>(other) == file;
    });
    Entry entry;
    ++m_rasterisations;
    TTF_Font* font = m_fonts.font(role, pixelSize);
    SurfacePtr surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr);
    if (surface) {
        entry.width = surface->w;
        entry.height = surface->h;
        if (m_keepSurfaces && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            entry.surface = std::move(surface);
        } else if ((entry.texture = TexturePtr(SDL_CreateTextureFromSurface(m_renderer, surface.get())))) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        }
    }
    if (!entry.surface && !entry.texture)
        logOnce("text " + text, "a line of text cannot be drawn (" + std::string(SDL_GetError()) + "): \"" + text + "\"");
    const Entry& stored = m_lines.insert(std::move(key), std::move(entry), frame);
    return {stored.texture.get(), stored.surface.get(), stored.width, stored.height};
}

}  // namespace engine::sdl
