#include "engine/web/canvas_renderer.h"

#include <emscripten/emscripten.h>

#include "engine/stage.h"
#include "engine/web/picture_placement.h"

namespace engine::web {

namespace {

EM_JS(void, jsBeginFrame, (double left, double top, double width, double height, int fresh),
      { engineWeb.canvas.beginFrame(left, top, width, height, fresh != 0); });
EM_JS(void, jsSetBackdrop, (const char* file), { engineWeb.canvas.setBackdrop(UTF8ToString(file)); });
EM_JS(void, jsBeginLayer, (int index), { engineWeb.canvas.beginLayer(index); });
EM_JS(void, jsSetLayerOpacity, (int index, double opacity), { engineWeb.canvas.setLayerOpacity(index, opacity); });
EM_JS(void, jsEndFrame, (int layers), { engineWeb.canvas.endFrame(layers); });
EM_JS(double, jsPictureWidth, (const char* file), { return engineWeb.canvas.plainSize(UTF8ToString(file))[0]; });
EM_JS(double, jsPictureHeight, (const char* file), { return engineWeb.canvas.plainSize(UTF8ToString(file))[1]; });
EM_JS(void, jsDrawPicture, (const char* file, const double* numbers, int count),
      { engineWeb.canvas.drawPicture(UTF8ToString(file), HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count)); });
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

void run(const DrawCall& call)
{
    const auto& n = call.numbers;
    switch (call.kind) {
    case DrawCall::Kind::Picture: jsDrawPicture(call.file.c_str(), n.data(), static_cast<int>(n.size())); break;
    case DrawCall::Kind::Rect: jsDrawRect(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]); break;
    case DrawCall::Kind::Line:
        jsDrawLine(call.file.c_str(), n[0], call.text.c_str(), n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
        break;
    }
}

}  // namespace

void CanvasRenderer::setPictureVariants(PictureVariants variants)
{
    m_variants = std::move(variants);
    m_viewChanged = true;
}

void CanvasRenderer::setView(const Letterbox& box, const ContentArea& area)
{
    m_box = box;
    m_area = area;
    m_viewChanged = true;
}

Shape CanvasRenderer::pictureSize(const std::string& file)
{
    if (const auto it = m_pictureSizes.find(file); it != m_pictureSizes.end()) return it->second;
    const Shape size{jsPictureWidth(file.c_str()), jsPictureHeight(file.c_str())};
    if (size.width > 0 && size.height > 0) m_pictureSizes.emplace(file, size);
    return size;
}

void CanvasRenderer::draw(const Stage& stage)
{
    const DrawSetting setting{m_box, m_area, &m_fonts, &m_variants,
                              [this](const std::string& file) { return pictureSize(file); }};
    std::vector<CanvasLayer> layers = layersOf(stage, setting);

    // The margin shows the picture behind the most opaque screen.
    std::string backdrop;
    double opacity = 0;
    for (const auto& layer : layers) {
        if (!layer.backdrop.empty() && layer.opacity >= opacity) {
            backdrop = layer.backdrop;
            opacity = layer.opacity;
        }
    }
    if (backdrop != m_backdrop || m_viewChanged) jsSetBackdrop(backdrop.c_str());
    m_backdrop = backdrop;

    const PixelRect content =
        snapped(m_box.offsetX, m_box.offsetY, m_box.offsetX + m_area.width * m_box.scale,
                m_box.offsetY + m_area.height * m_box.scale);
    jsBeginFrame(content.left, content.top, content.width, content.height, m_viewChanged ? 1 : 0);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const bool same = !m_viewChanged && i < m_shown.size() && m_shown[i].calls == layers[i].calls;
        if (!same) drawLayer(i, layers[i]);
        if (!same || m_shown[i].opacity != layers[i].opacity)
            jsSetLayerOpacity(static_cast<int>(i), layers[i].opacity);
    }
    jsEndFrame(static_cast<int>(layers.size()));
    m_shown = std::move(layers);
    m_viewChanged = false;
}

void CanvasRenderer::drawLayer(std::size_t index, const CanvasLayer& layer)
{
    jsBeginLayer(static_cast<int>(index));
    for (const DrawCall& call : layer.calls) run(call);
}

}  // namespace engine::web
