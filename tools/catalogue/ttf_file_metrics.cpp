#include "tools/catalogue/ttf_file_metrics.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace catalogue {

TtfFileMetrics::TtfFileMetrics(std::string fontFile) : m_file(std::move(fontFile))
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    m_ok = fontAt(40) != nullptr;
}

TtfFileMetrics::~TtfFileMetrics()
{
    for (auto& [size, font] : m_fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TtfFileMetrics::fontAt(double size) const
{
    const int px = static_cast<int>(std::lround(size));
    auto it = m_fonts.find(px);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_file.c_str(), px);
    m_fonts[px] = font;
    return font;
}

double TtfFileMetrics::lineWidth(std::string_view, double size, std::string_view line) const
{
    TTF_Font* font = fontAt(size);
    if (!font) throw std::runtime_error("font not loaded: " + m_file);
    if (line.empty()) return 0;
    int w = 0, h = 0;
    const std::string s(line);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) throw std::runtime_error(TTF_GetError());
    return w;
}

double TtfFileMetrics::lineHeight(std::string_view, double size) const
{
    TTF_Font* font = fontAt(size);
    if (!font) throw std::runtime_error("font not loaded: " + m_file);
    return TTF_FontLineSkip(font);
}

double TtfFileMetrics::textHeight(double size) const
{
    TTF_Font* font = fontAt(size);
    if (!font) throw std::runtime_error("font not loaded: " + m_file);
    return TTF_FontHeight(font);
}

bool TtfFileMetrics::hasGlyph(char32_t codePoint) const
{
    TTF_Font* font = fontAt(40);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

std::u32string codePoints(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(bad ? char32_t{0xFFFD} : cp);
        i += bad ? 1 : 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

}  // namespace catalogue
