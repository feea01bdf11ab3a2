// Draws the stage on the page's canvas (2D context), back to front, in
// device pixels: the content area letterboxed in the canvas, the margin
// around it in a dark grey, everything clipped to the content. Pictures
// are the bitmaps decoded at load ("@2x" ones on sharp screens); a missing
// picture shows as a magenta checkerboard, plainly not artwork.
#pragma once

#include "engine/content_area.h"
#include "engine/fonts.h"
#include "engine/picture_variants.h"

namespace engine {
class Stage;
class DisplayObject;
}  // namespace engine

namespace engine::web {

class CanvasRenderer final {
public:
    explicit CanvasRenderer(FontFiles fonts) : m_fonts(std::move(fonts)) {}
    void setView(const Letterbox& box, double contentWidth, double contentHeight);
    void draw(const Stage& stage);
    // The shapes pictures come in; drawing does not use them yet.
    void setPictureVariants(PictureVariants variants) { m_variants = std::move(variants); }

private:
    void drawObject(const DisplayObject& object, double alpha);
    void drawPicture(const DisplayObject& object, double alpha);
    void drawRect(const DisplayObject& object, double alpha);
    void drawText(const DisplayObject& object, double alpha);

    FontFiles m_fonts;
    PictureVariants m_variants;
    Letterbox m_box;
    double m_contentWidth = 0, m_contentHeight = 0;
};

}  // namespace engine::web
