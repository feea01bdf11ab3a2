// Picture textures by file name. With high resolution on, a picture comes
// from its "@2x" variant when there is one and from the plain file when not.
// A missing or unreadable picture gets a placeholder (logged once), so the
// screen shows where it belongs instead of the game failing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/sdl/aged_cache.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class PictureLoader;

class PictureCache final {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null for a placeholder
        bool opaque = false;             // no transparent pixels: may be copied without blending
    };

    // `loader` (optional) holds pictures decoded ahead on worker threads.
    PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, PictureLoader* loader = nullptr);

    Picture get(const std::string& file, bool highResolution, std::uint64_t frame);
    void sweep(std::uint64_t frame, std::uint64_t keepFrames) { m_pictures.sweep(frame, keepFrames); }
    std::size_t size() const { return m_pictures.size(); }
    void clear() { m_pictures.clear(); }
    int decodes() const { return m_decodes; }  // files decoded or taken from the loader

private:
    struct Entry {
        TexturePtr texture;
        bool opaque = false;
    };
    SurfacePtr decode(const std::filesystem::path& file);

    SDL_Renderer* m_renderer;
    std::filesystem::path m_folder;
    PictureLoader* m_loader;
    AgedCache<std::pair<std::string, bool>, Entry> m_pictures;
    int m_decodes = 0;
};

}  // namespace engine::sdl
