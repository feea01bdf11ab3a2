// Draws a stage into an SDL_Renderer: the content area scaled uniformly and
// centred (the letterbox), the margin in the colour the game chose, and
// every drawn object back to front, clipped to the content area.
//
// - Pictures are stretched to their rectangle; a tint colours the
//   picture only. A picture with an empty file name draws nothing (an
//   invisible touch area).
// - The picture manifest of the asset folder picks, for a full-screen
//   picture, the file composed for the shape nearest the content area's
//   and, for a plate drawn at several sizes, the one nearest its rectangle;
//   a picture listed with slices is drawn as nine parts, its corners kept.
// - However large an object is drawn, only its part on screen is made.
// - Rounded rectangles and texts take their fill colour; everything takes
//   its opacity multiplied through its groups.
// - Texts are rasterised at the device's pixel size (font size x scale),
//   each line once, and reused while the line stays on display.
// - Textures that no frame has drawn for a while are freed after the frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/content_area.h"
#include "engine/display.h"
#include "engine/asset_reader.h"
#include "engine/draw_list.h"
#include "engine/picture_variants.h"
#include "engine/sdl/blend.h"
#include "engine/sdl/corner_cache.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/text_cache.h"

struct SDL_Rect;

namespace engine {
class Stage;
}  // namespace engine

namespace engine::sdl {

class FontCache;

struct RendererCounters {
    int textRasterisations = 0;
    int pictureDecodes = 0;
    std::size_t cachedTextures = 0;  // pictures, text lines and corner discs held now
    std::size_t picturePixels = 0;   // pixels of the pictures held now
};

class StageRenderer final : private ItemPainter {
public:
    // Frames a texture may go undrawn before it is freed. Frames are drawn
    // only when something changed, so an idle screen frees nothing.
    static constexpr std::uint64_t keepFrames = 60;

    // The picture manifest is read from the assets unless `variants` is given.
    StageRenderer(SDL_Renderer* renderer, AssetReaderPtr assets, std::shared_ptr<FontCache> fonts,
                  PictureLoader* loader = nullptr, std::optional<PictureVariants> variants = std::nullopt);
    StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetRoot, std::shared_ptr<FontCache> fonts,
                  PictureLoader* loader = nullptr, std::optional<PictureVariants> variants = std::nullopt);
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Where the content goes on the target, and whether "@2x" pictures are used.
    void setView(const Letterbox& box, double contentWidth, double contentHeight, bool highResolution);
    void draw(const Stage& stage);  // a whole frame (not presented)
    void setMarginColour(Color colour) { m_margin = colour; }  // outside the content (black until set)

    // For a software renderer drawing into `target` (a window's surface, a
    // snapshot): pictures and texts are then blended straight into it,
    // several times faster than through SDL. Null turns this off.
    void setSoftwareTarget(SDL_Surface* target);

    // Keep pictures at their files' size and lay them out as they are drawn,
    // as on a GPU, even when the renderer draws in software.
    void setPicturesAtFileSize(bool on) { m_pictures.setScalesInSoftware(!on); }

    RendererCounters counters() const;
    void dropTextures();  // after the renderer lost its device

private:
    // Where and from what one picture is drawn.
    struct PictureDrawing {
        PixelBox rect;      // all of it, in pixels of the target
        PixelRect visible;  // its part inside the content
        PictureCache::Request request;
    };
    PixelBox pixelBox(const DrawItem& item) const;
    PixelRect clip() const { return {m_clipX, m_clipY, m_clipWidth, m_clipHeight}; }
    std::optional<PictureDrawing> pictureDrawing(const DrawItem& image) const;
    void preparePictures(const DrawList& list);
    void picture(const DrawItem& image) override;
    void drawParts(const PictureCache::Picture& picture, const PictureDrawing& drawing, const BlendMods& mods);
    void rect(const DrawItem& shape) override;
    void text(const DrawItem& text) override;
    void copy(SDL_Texture* texture, SDL_Surface* surface, const SDL_Rect& rect, const BlendMods& mods, bool opaque);

    SDL_Renderer* m_renderer;
    std::shared_ptr<FontCache> m_fonts;
    PictureVariants m_variants;
    PictureCache m_pictures;
    TextCache m_texts;
    CornerCache m_corners;
    Letterbox m_box;
    Color m_margin{0, 0, 0};
    int m_targetWidth = 0, m_targetHeight = 0;
    double m_contentWidth = 0, m_contentHeight = 0;
    std::uint64_t m_frame = 0;
    SDL_Surface* m_target = nullptr;
    int m_clipX = 0, m_clipY = 0, m_clipWidth = 0, m_clipHeight = 0;  // the content, in pixels
};

}  // namespace engine::sdl
