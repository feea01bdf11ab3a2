#include "engine/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/stage.h"

namespace engine::web {

namespace {

EM_JS(void, jsBeginFrame, (double left, double top, double width, double height),
      { engineWeb.canvas.beginFrame(left, top, width, height); });
EM_JS(void, jsEndFrame, (), { engineWeb.canvas.endFrame(); });
EM_JS(void, jsDrawPicture,
      (const char* file, double left, double top, double width, double height, double alpha, int flipX, int flipY,
       int tinted, double r, double g, double b),
      {
          engineWeb.canvas.drawPicture(UTF8ToString(file), left, top, width, height, alpha, flipX, flipY,
                                       tinted ? [ r, g, b ] : null);
      });
EM_JS(void, jsDrawRect,
      (double left, double top, double width, double height, double radius, double r, double g, double b,
       double alpha),
      { engineWeb.canvas.drawRect(left, top, width, height, radius, [ r, g, b ], alpha); });
EM_JS(void, jsDrawLine,
      (const char* file, double pixelSize, const char* line, double centreX, double centreY, double xScale,
       double yScale, double r, double g, double b, double alpha),
      {
          engineWeb.canvas.drawLine(UTF8ToString(file), pixelSize, UTF8ToString(line), centreX, centreY, xScale,
                                    yScale, [ r, g, b ], alpha);
      });

// Whole-pixel edges keep neighbouring objects seamless, as on the desktop.
struct PixelRect {
    double left, top, width, height;
};
PixelRect snapped(double left, double top, double right, double bottom)
{
    const double x0 = std::round(left), y0 = std::round(top);
    return {x0, y0, std::round(right) - x0, std::round(bottom) - y0};
}

}  // namespace

void CanvasRenderer::setView(const Letterbox& box, double contentWidth, double contentHeight)
{
    m_box = box;
    m_contentWidth = contentWidth;
    m_contentHeight = contentHeight;
}

void CanvasRenderer::draw(const Stage& stage)
{
    const PixelRect content = snapped(m_box.offsetX, m_box.offsetY, m_box.offsetX + m_contentWidth * m_box.scale,
                                      m_box.offsetY + m_contentHeight * m_box.scale);
    jsBeginFrame(content.left, content.top, content.width, content.height);
    stage.forEachDrawn([this](const DisplayObject& object, double alpha, Layer) { drawObject(object, alpha); });
    jsEndFrame();
}

void CanvasRenderer::drawObject(const DisplayObject& object, double alpha)
{
    if (alpha <= 0) return;
    switch (object.kind()) {
    case Kind::Image:
    case Kind::Button: drawPicture(object, alpha); break;
    case Kind::Rect: drawRect(object, alpha); break;
    case Kind::Text: drawText(object, alpha); break;
    case Kind::Group: break;
    }
}

void CanvasRenderer::drawPicture(const DisplayObject& object, double alpha)
{
    const auto& image = static_cast<const Image&>(object);
    if (image.file().empty()) return;  // a touch area without a picture
    const double s = m_box.scale, w = std::abs(image.width()), h = std::abs(image.height());
    const double left = m_box.offsetX + (image.x() - w / 2) * s, top = m_box.offsetY + (image.y() - h / 2) * s;
    const PixelRect rect = snapped(left, top, left + w * s, top + h * s);
    if (rect.width <= 0 || rect.height <= 0) return;

    std::optional<Color> tint;
    if (object.kind() == Kind::Button) tint = static_cast<const Button&>(object).tint();
    const Color colour = tint.value_or(Color{1, 1, 1});
    jsDrawPicture(image.file().c_str(), rect.left, rect.top, rect.width, rect.height, alpha, image.xScale() < 0,
                  image.yScale() < 0, tint.has_value() && colour != Color{1, 1, 1}, colour.r, colour.g, colour.b);
}

void CanvasRenderer::drawRect(const DisplayObject& object, double alpha)
{
    const auto& shape = static_cast<const Rect&>(object);
    const double s = m_box.scale, w = std::abs(shape.width()), h = std::abs(shape.height());
    const double left = m_box.offsetX + (shape.x() - w / 2) * s, top = m_box.offsetY + (shape.y() - h / 2) * s;
    const PixelRect rect = snapped(left, top, left + w * s, top + h * s);
    if (rect.width <= 0 || rect.height <= 0) return;
    const double scale = std::min(std::abs(shape.xScale()), std::abs(shape.yScale()));
    const double radius = std::min({shape.cornerRadius() * scale * s, rect.width / 2, rect.height / 2});
    const Color& fill = shape.fill();
    jsDrawRect(rect.left, rect.top, rect.width, rect.height, std::max(0.0, radius), fill.r, fill.g, fill.b, alpha);
}

void CanvasRenderer::drawText(const DisplayObject& object, double alpha)
{
    const auto& text = static_cast<const Text&>(object);
    const TextLayout& layout = text.layout();
    if (layout.lines.empty()) return;
    const double s = m_box.scale;
    const double pixelSize = std::max(1.0, std::round(text.size() * s));
    const std::string file = m_fonts.fileFor(text.font());
    const double lineHeight = layout.lineHeight * std::abs(text.yScale());
    const double blockTop = text.y() - lineHeight * static_cast<double>(layout.lines.size()) / 2;
    const Color& fill = text.fill();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        // Each line is centred on x, and on its own row of the block in y.
        const double centreX = m_box.offsetX + text.x() * s;
        const double centreY = m_box.offsetY + (blockTop + (static_cast<double>(i) + 0.5) * lineHeight) * s;
        jsDrawLine(file.c_str(), pixelSize, layout.lines[i].c_str(), centreX, centreY, text.xScale(), text.yScale(),
                   fill.r, fill.g, fill.b, alpha);
    }
}

}  // namespace engine::web
