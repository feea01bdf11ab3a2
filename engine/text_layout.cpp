#include "engine/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

void wrapParagraph(const FontMetrics& metrics, std::string_view font, double size, std::string_view paragraph,
                   double wrapWidth, std::vector<std::string>& out)
{
    if (wrapWidth <= 0) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    bool started = false;
    std::size_t pos = 0;
    while (true) {
        const std::size_t space = paragraph.find(' ', pos);
        const std::string_view word =
            paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        if (!started) {
            line = word;
            started = true;
        } else {
            std::string candidate = line + " " + std::string(word);
            // Empty words come from runs of spaces; they never force a break.
            if (word.empty() || metrics.lineWidth(font, size, candidate) <= wrapWidth) {
                line = std::move(candidate);
            } else {
                // Trailing spaces of the finished line are not drawn.
                while (!line.empty() && line.back() == ' ') line.pop_back();
                out.push_back(std::move(line));
                line = word;
            }
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

TextLayout layoutText(const FontMetrics& metrics, std::string_view font, double size, std::string_view text,
                      double wrapWidth)
{
    TextLayout layout;
    std::size_t pos = 0;
    while (true) {
        const std::size_t newline = text.find('\n', pos);
        wrapParagraph(metrics, font, size,
                      text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos),
                      wrapWidth, layout.lines);
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }
    layout.lineHeight = metrics.lineHeight(font, size);
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, metrics.lineWidth(font, size, line));
    layout.height = layout.lineHeight * static_cast<double>(layout.lines.size());
    return layout;
}

}  // namespace engine
