#include "engine/web/canvas_font_metrics.h"

#include <string>

#include <emscripten/emscripten.h>

namespace engine::web {

namespace {
EM_JS(double, jsMeasureLine, (const char* file, double size, const char* line),
      { return engineWeb.fonts.measure(UTF8ToString(file), size, UTF8ToString(line)); });
EM_JS(double, jsLineSpacing, (const char* file), { return engineWeb.fonts.lineSpacing(UTF8ToString(file)); });
}  // namespace

double CanvasFontMetrics::lineWidth(std::string_view font, double size, std::string_view line) const
{
    if (line.empty() || size <= 0) return 0;
    return jsMeasureLine(m_files.fileFor(std::string(font)).c_str(), size, std::string(line).c_str());
}

double CanvasFontMetrics::lineHeight(std::string_view font, double size) const
{
    if (size <= 0) return 0;
    return jsLineSpacing(m_files.fileFor(std::string(font)).c_str()) * size;
}

}  // namespace engine::web
