// FontMetrics over SDL_ttf for the content check: opens the bundled font files
// at the requested size (SDL_ttf sizes at 72 dpi, so a size of 40 gives pixels
// that are content units) and measures lines with TTF_SizeUTF8.
//
// Stand-in until engine/sdl/ttf_font_metrics.h (engine::TtfFontMetrics) is
// available; the line breaking itself is the engine's (engine::layoutText).
#pragma once

#include "engine/text_layout.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace content_test {

class TtfTestMetrics final : public engine::FontMetrics {
public:
    // `fontFile` serves every font name (the question screen uses one font).
    explicit TtfTestMetrics(std::string fontFile);
    ~TtfTestMetrics() override;
    TtfTestMetrics(const TtfTestMetrics&) = delete;
    TtfTestMetrics& operator=(const TtfTestMetrics&) = delete;

    bool ok() const { return m_ok; }
    double lineWidth(std::string_view font, double size, std::string_view line) const override;
    double lineHeight(std::string_view font, double size) const override;
    // Height of one drawn line (ascent + descent), for a single-line text.
    double textHeight(double size) const;
    bool hasGlyph(char32_t codePoint) const;

private:
    TTF_Font* fontAt(double size) const;
    std::string m_file;
    bool m_ok = false;
    mutable std::map<int, TTF_Font*> m_fonts;
};

// Decodes UTF-8 text into code points (malformed bytes become U+FFFD).
std::u32string codePoints(std::string_view utf8);

}  // namespace content_test
