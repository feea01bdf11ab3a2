// FontMetrics over one font file with SDL_ttf, for the catalogue compiler and
// the content tests: opens the file at the requested size (a size of 40 gives
// pixels that are content units) and measures lines with TTF_SizeUTF8, as the
// game's renderer does. Unlike the game's metrics it never estimates: a font
// that does not load is reported by ok(), so a check cannot pass unmeasured.
#pragma once

#include "engine/text_layout.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace catalogue {

class TtfFileMetrics final : public engine::FontMetrics {
public:
    // `fontFile` serves every font name (the question screen uses one font).
    explicit TtfFileMetrics(std::string fontFile);
    ~TtfFileMetrics() override;
    TtfFileMetrics(const TtfFileMetrics&) = delete;
    TtfFileMetrics& operator=(const TtfFileMetrics&) = delete;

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

}  // namespace catalogue
