#include "engine/sdl/ttf_font_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/font_cache.h"

namespace engine {

namespace {

// Fonts open at whole pixel sizes; a fractional size is measured at the
// nearest one and scaled.
int pixelSizeOf(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

std::size_t codePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

TtfFontMetrics::TtfFontMetrics(std::filesystem::path fontFolder, FontFiles files)
    : m_fonts(std::make_shared<sdl::FontCache>(std::move(fontFolder), std::move(files)))
{
}

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<sdl::FontCache> fonts) : m_fonts(std::move(fonts)) {}

TtfFontMetrics::~TtfFontMetrics() = default;

double TtfFontMetrics::lineWidth(std::string_view font, double size, std::string_view line) const
{
    if (line.empty() || size <= 0) return 0;
    const int px = pixelSizeOf(size);
    TTF_Font* ttf = m_fonts->font(font, px);
    int w = 0, h = 0;
    if (!ttf || TTF_SizeUTF8(ttf, std::string(line).c_str(), &w, &h) != 0)
        return 0.55 * size * static_cast<double>(codePointCount(line));
    return w * size / px;
}

double TtfFontMetrics::lineHeight(std::string_view font, double size) const
{
    if (size <= 0) return 0;
    const int px = pixelSizeOf(size);
    TTF_Font* ttf = m_fonts->font(font, px);
    if (!ttf) return 1.2 * size;
    return TTF_FontLineSkip(ttf) * size / px;
}

}  // namespace engine
