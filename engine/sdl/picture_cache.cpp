#include "engine/sdl/picture_cache.h"

#include <SDL.h>

#include "engine/content_area.h"
#include "engine/sdl/log_once.h"
#include "engine/sdl/picture_loader.h"

namespace engine::sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, PictureLoader* loader)
    : m_renderer(renderer), m_folder(std::move(folder)), m_loader(loader)
{
}

SurfacePtr PictureCache::decode(const std::filesystem::path& file)
{
    ++m_decodes;
    if (m_loader && m_loader->requested(file)) return m_loader->take(file);
    return decodePicture(file);
}

PictureCache::Picture PictureCache::get(const std::string& file, bool highResolution, std::uint64_t frame)
{
    auto key = std::make_pair(file, highResolution);
    if (const Entry* entry = m_pictures.find(key, frame)) return {entry->texture.get(), entry->opaque};

    SurfacePtr surface;
    if (highResolution) surface = decode(m_folder / highResolutionName(file));
    if (!surface) surface = decode(m_folder / file);
    Entry entry;
    if (surface) {
        entry.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
        entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        if (entry.texture) {
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            logOnce("texture " + file, "picture " + file + " cannot be made a texture (" + SDL_GetError() +
                                           "): drawing a placeholder");
        }
    } else {
        logOnce("picture " + file,
                "picture " + (m_folder / file).string() + " is missing or unreadable: drawing a placeholder");
    }
    const Entry& stored = m_pictures.insert(std::move(key), std::move(entry), frame);
    return {stored.texture.get(), stored.opaque};
}

}  // namespace engine::sdl
