#include "engine/sdl/picture_cache.h"

#include <SDL.h>

#include <future>
#include <set>
#include <system_error>

#include "engine/content_area.h"
#include "engine/sdl/log_once.h"
#include "engine/sdl/picture_loader.h"
#include "engine/sdl/picture_pixels.h"

namespace engine::sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, PictureLoader* loader)
    : m_renderer(renderer), m_folder(std::move(folder)), m_loader(loader)
{
    initialiseImageCodecs();
    SDL_RendererInfo info{};
    m_scale = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void PictureCache::setKeepSurfaces(bool on)
{
    if (on == m_keepSurfaces) return;
    m_keepSurfaces = on;
    m_pictures.clear();
}

PictureCache::Key PictureCache::keyOf(const Request& request) const
{
    return m_scale ? Key{request.file, m_highResolution, request.width, request.height}
                   : Key{request.file, m_highResolution, 0, 0};
}

PictureCache::Loaded PictureCache::load(const Key& key)
{
    const auto& [file, highResolution, width, height] = key;
    const auto obtain = [this](const std::filesystem::path& path) {
        if (m_loader && m_loader->requested(path)) return m_loader->take(path);
        return decodePicture(path);
    };
    SurfacePtr surface;
    if (highResolution) surface = obtain(m_folder / highResolutionName(file));
    if (!surface) surface = obtain(m_folder / file);
    if (surface && width > 0 && height > 0) surface = scalePicture(std::move(surface), width, height);
    const bool opaque = surface && isOpaque(*surface);
    // Without transparent pixels a picture fades on SDL's fast path for whole-surface alpha.
    if (opaque && m_scale) surface = withoutAlphaChannel(std::move(surface));
    return {std::move(surface), opaque};
}

PictureCache::Entry& PictureCache::store(Key key, Loaded loaded, std::uint64_t frame)
{
    ++m_decodes;
    // A picture now drawn at a new size (a resized window, a button that
    // grew) no longer needs its other sizes: a resize that runs through
    // many sizes does not pile them up.
    m_pictures.eraseIf([&](const Key& other, std::uint64_t lastUsed) {
        return lastUsed < frame && std::get<0>(other) == std::get<0>(key) && std::get<1>(other) == std::get<1>(key);
    });
    const std::string& file = std::get<0>(key);
    const SurfacePtr& surface = loaded.surface;
    Entry entry;
    if (surface && m_keepSurfaces) {
        entry.opaque = loaded.opaque;
        entry.surface = std::move(loaded.surface);
    } else if (surface) {
        entry.opaque = loaded.opaque;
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
    return m_pictures.insert(std::move(key), std::move(entry), frame);
}

void PictureCache::prepare(const std::vector<Request>& requests, std::uint64_t frame)
{
    std::set<Key> missing;
    for (const auto& request : requests) {
        Key key = keyOf(request);
        if (!m_pictures.find(key, frame)) missing.insert(std::move(key));
    }
    if (missing.size() < 2) return;  // get() loads a single one as it draws
    std::vector<std::pair<Key, std::future<Loaded>>> work;
    for (const auto& key : missing) {
        std::future<Loaded> loaded;
        try {
            loaded = std::async(std::launch::async, [this, key] {
                const SdlThreadState state;
                return load(key);
            });
        } catch (const std::system_error&) {
            loaded = std::async(std::launch::deferred, [this, key] { return load(key); });  // no thread to spare
        }
        work.emplace_back(key, std::move(loaded));
    }
    // Textures are made here: only this thread may use the renderer.
    for (auto& [key, surface] : work) store(key, surface.get(), frame);
}

PictureCache::Picture PictureCache::get(const Request& request, std::uint64_t frame)
{
    Key key = keyOf(request);
    const Entry* entry = m_pictures.find(key, frame);
    if (!entry) entry = &store(key, load(key), frame);
    return {entry->texture.get(), entry->surface.get(), entry->opaque};
}

}  // namespace engine::sdl
