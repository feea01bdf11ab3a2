// Draws a stage into an SDL_Renderer: the content area scaled uniformly and
// centred (the letterbox), the margin a quiet dark colour, and every drawn
// object back to front, clipped to the content area.
//
// - Pictures are stretched to their rectangle; a button's tint colours its
//   picture only. A picture with an empty file name draws nothing (an
//   invisible touch area).
// - Rounded rectangles and texts take their fill colour; everything takes
//   its opacity multiplied through its groups.
// - Texts are rasterised at the device's pixel size (font size x scale),
//   each line once, and reused while the line stays on display.
// - Textures that no frame has drawn for a while are freed after the frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/content_area.h"
#include "engine/sdl/corner_cache.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/text_cache.h"

#include "engine/sdl/blend.h"

struct SDL_Rect;

namespace engine {
class Stage;
class DisplayObject;
}  // namespace engine

namespace engine::sdl {

class FontCache;

struct RendererCounters {
    int textRasterisations = 0;
    int pictureDecodes = 0;
    std::size_t cachedTextures = 0;  // pictures, text lines and corner discs held now
};

class StageRenderer final {
public:
    // Frames a texture may go undrawn before it is freed. Frames are drawn
    // only when something changed, so an idle screen frees nothing.
    static constexpr std::uint64_t keepFrames = 60;

    StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetRoot, std::shared_ptr<FontCache> fonts,
                  PictureLoader* loader = nullptr);
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Where the content goes on the target, and whether "@2x" pictures are used.
    void setView(const Letterbox& box, double contentWidth, double contentHeight, bool highResolution);
    void draw(const Stage& stage);  // a whole frame (not presented)

    // For a software renderer drawing into `target` (a window's surface, a
    // snapshot): pictures and texts are then blended straight into it,
    // several times faster than through SDL. Null turns this off.
    void setSoftwareTarget(SDL_Surface* target);

    RendererCounters counters() const;
    void dropTextures();  // after the renderer lost its device

private:
    SDL_Rect pixelRect(const DisplayObject& object) const;
    void preparePictures(const Stage& stage);
    void drawObject(const DisplayObject& object, double alpha);
    void drawPicture(const DisplayObject& object, double alpha);
    void drawRect(const DisplayObject& object, double alpha);
    void drawText(const DisplayObject& object, double alpha);
    void copy(SDL_Texture* texture, SDL_Surface* surface, const SDL_Rect& rect, const BlendMods& mods, bool opaque);

    SDL_Renderer* m_renderer;
    std::shared_ptr<FontCache> m_fonts;
    PictureCache m_pictures;
    TextCache m_texts;
    CornerCache m_corners;
    Letterbox m_box;
    double m_contentWidth = 0, m_contentHeight = 0;
    std::uint64_t m_frame = 0;
    SDL_Surface* m_target = nullptr;
    int m_clipX = 0, m_clipY = 0, m_clipWidth = 0, m_clipHeight = 0;  // the content, in pixels
};

}  // namespace engine::sdl
