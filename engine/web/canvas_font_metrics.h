// Text sizes measured by the browser with the bundled fonts (canvas
// measureText), in content units at the font size. Line heights come from
// each font file's own line spacing, as on the desktop. The fonts are loaded
// before the game starts, so the first layout is already the right one.
#pragma once

#include "engine/fonts.h"
#include "engine/text_layout.h"

namespace engine::web {

class CanvasFontMetrics final : public FontMetrics {
public:
    explicit CanvasFontMetrics(FontFiles files) : m_files(std::move(files)) {}
    double lineWidth(std::string_view font, double size, std::string_view line) const override;
    double lineHeight(std::string_view font, double size) const override;
    const FontFiles& files() const { return m_files; }

private:
    FontFiles m_files;
};

}  // namespace engine::web
