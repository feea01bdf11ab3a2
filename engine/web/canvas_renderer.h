// Draws the stage on the page's canvases (2D contexts), back to front, in
// device pixels. The page's own canvas holds the margin around the content
// area (a darkened, blurred copy of the picture behind the screen, or the
// curtain's dark red) and the content's black ground; each screen view,
// and the panels above them, are drawn on layer canvases over the content,
// clipped to it. A layer is redrawn only when what it shows changed; a
// fade between screens only changes the layers' opacities, which the
// browser blends. Pictures are the bitmaps decoded at load ("@2x" ones on
// sharp screens), in the variant nearest the shape they fill, nine-sliced
// where the manifest says so; a missing picture shows as a magenta
// checkerboard, plainly not artwork.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content_area.h"
#include "engine/fonts.h"
#include "engine/picture_variants.h"
#include "engine/web/draw_list.h"

namespace engine {
class Stage;
}  // namespace engine

namespace engine::web {

class CanvasRenderer final {
public:
    explicit CanvasRenderer(FontFiles fonts) : m_fonts(std::move(fonts)) {}
    void setPictureVariants(PictureVariants variants);
    void setView(const Letterbox& box, const ContentArea& area);
    void draw(const Stage& stage);

private:
    Shape pictureSize(const std::string& file);
    void drawLayer(std::size_t index, const CanvasLayer& layer);

    FontFiles m_fonts;
    PictureVariants m_variants;
    Letterbox m_box;
    ContentArea m_area;
    bool m_viewChanged = true;
    std::string m_backdrop;
    std::vector<CanvasLayer> m_shown;  // what each layer canvas holds now
    std::map<std::string, Shape> m_pictureSizes;
};

}  // namespace engine::web
