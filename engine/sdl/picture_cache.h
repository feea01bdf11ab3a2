// Picture textures by file name. With high resolution on, a picture comes
// from its "@2x" variant when there is one and from the plain file when not.
// A missing or unreadable picture gets a placeholder (logged once), so the
// screen shows where it belongs instead of the game failing.
//
// For a renderer that draws in software the cache keeps each picture scaled
// to the pixel size it is drawn at, so a frame copies pixels one to one
// instead of filtering every picture again; a GPU gets the file's own size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/aged_cache.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class PictureLoader;

class PictureCache final {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // the picture as a texture,
        SDL_Surface* surface = nullptr;  // or, when surfaces are kept, as pixels; both null: a placeholder
        bool opaque = false;             // no transparent pixels: may be copied without blending
    };
    struct Request {
        std::string file;
        int width = 0, height = 0;  // pixels as drawn
    };

    // `loader` (optional) holds pictures decoded ahead on worker threads.
    PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, PictureLoader* loader = nullptr);

    void setHighResolution(bool on) { m_highResolution = on; }
    // Keep pictures as surfaces for drawing straight into a surface, instead of textures.
    void setKeepSurfaces(bool on);
    // Decodes (and scales) every requested picture not yet cached, side by
    // side on worker threads, so a new screen's first frame waits for the
    // slowest picture rather than for all of them in turn.
    void prepare(const std::vector<Request>& requests, std::uint64_t frame);
    Picture get(const Request& request, std::uint64_t frame);

    void sweep(std::uint64_t frame, std::uint64_t keepFrames) { m_pictures.sweep(frame, keepFrames); }
    std::size_t size() const { return m_pictures.size(); }
    void clear() { m_pictures.clear(); }
    int decodes() const { return m_decodes; }  // pictures decoded or taken from the loader
    bool scalesInSoftware() const { return m_scale; }

private:
    using Key = std::tuple<std::string, bool, int, int>;  // file, high resolution, pixel size (0: the file's)
    struct Entry {
        TexturePtr texture;
        SurfacePtr surface;
        bool opaque = false;
    };
    struct Loaded {
        SurfacePtr surface;
        bool opaque = false;
    };
    Key keyOf(const Request& request) const;
    Loaded load(const Key& key);  // any thread
    Entry& store(Key key, Loaded loaded, std::uint64_t frame);

    SDL_Renderer* m_renderer;
    std::filesystem::path m_folder;
    PictureLoader* m_loader;
    bool m_scale = false;
    bool m_highResolution = false;
    bool m_keepSurfaces = false;
    AgedCache<Key, Entry> m_pictures;
    int m_decodes = 0;
};

}  // namespace engine::sdl
