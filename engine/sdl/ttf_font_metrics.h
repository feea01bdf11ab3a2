// Text measurement with the bundled TrueType fonts, in content units at the
// font size itself (a size of 40 is measured with the font opened at 40 px).
// Needs no window: the driver and the content check use it too. A missing
// font file falls back to another bundled font; with no usable font at all
// the sizes are estimated, never an error.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/fonts.h"
#include "engine/text_layout.h"

namespace engine {

namespace sdl {
class FontCache;
}

class TtfFontMetrics final : public FontMetrics {
public:
    TtfFontMetrics(std::filesystem::path fontFolder, FontFiles files);
    explicit TtfFontMetrics(std::shared_ptr<sdl::FontCache> fonts);  // shares the fonts of a renderer
    ~TtfFontMetrics() override;

    double lineWidth(std::string_view font, double size, std::string_view line) const override;
    double lineHeight(std::string_view font, double size) const override;  // the font's line skip

private:
    std::shared_ptr<sdl::FontCache> m_fonts;
};

}  // namespace engine
