#include "engine/web/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/stage.h"
#include "engine/web/picture_placement.h"

namespace engine::web {

namespace {

// The screen view an object lies in (the group right under the stage's
// screen layer), and the object's opacity within that view.
const DisplayObject* viewOf(const DisplayObject& object, double& alphaWithin)
{
    alphaWithin = 1;
    const DisplayObject* node = &object;
    while (node->parent() && node->parent()->parent() && node->parent()->parent()->parent()) {
        alphaWithin *= node->alpha();
        node = node->parent();
    }
    return node;
}

// The opacity of a view: its own and that of every group above it.
double opacityOf(const DisplayObject& view)
{
    double alpha = 1;
    for (const DisplayObject* node = &view; node; node = node->parent()) alpha *= node->alpha();
    return alpha;
}

Placement placementOf(const DisplayObject& object)
{
    return {object.x(), object.y(), object.baseWidth(), object.baseHeight(), object.xScale(), object.yScale()};
}

class Collector {
public:
    explicit Collector(const DrawSetting& setting) : m_setting(setting) {}

    void add(const DisplayObject& object, double alpha, Layer layer)
    {
        const DisplayObject* key = nullptr;
        double opacity = 1;
        if (layer == Layer::Screen) {
            key = viewOf(object, alpha);
            opacity = opacityOf(*key);
        }
        // Panels and overlays (no view) share the top layer.
        if (m_layers.empty() || key != m_key) {
            m_layers.push_back({opacity, {}, {}, reinterpret_cast<std::uintptr_t>(key)});
            m_key = key;
        }
        if (alpha <= 0) return;
        switch (object.kind()) {
        case Kind::Image:
        case Kind::Button: addPicture(object, alpha); break;
        case Kind::Rect: addRect(object, alpha); break;
        case Kind::Text: addText(object, alpha); break;
        case Kind::Group: break;
        }
    }

    std::vector<CanvasLayer> take() { return std::move(m_layers); }

private:
    void addPicture(const DisplayObject& object, double alpha)
    {
        const auto& image = static_cast<const Image&>(object);
        if (image.file().empty()) return;  // a touch area without a picture
        const PixelRect rect = placedRect(placementOf(image), m_setting.box);
        if (rect.width <= 0 || rect.height <= 0) return;

        const std::string file = m_setting.variants->fileFor(image.file(), m_setting.area,
                                                             Shape{image.baseWidth(), image.baseHeight()});
        std::optional<Color> tint;
        if (object.kind() == Kind::Button) tint = static_cast<const Button&>(object).tint();
        const Color colour = tint.value_or(Color{1, 1, 1});
        DrawCall call{DrawCall::Kind::Picture, file, {},
                      {rect.left, rect.top, rect.width, rect.height, alpha, image.xScale() < 0 ? 1.0 : 0.0,
                       image.yScale() < 0 ? 1.0 : 0.0, colour != Color{1, 1, 1} ? 1.0 : 0.0, colour.r, colour.g,
                       colour.b}};
        if (const Insets* insets = m_setting.variants->slicesOf(image.file())) {
            const Shape picture = m_setting.pictureSize(file);
            if (picture.width > 0 && picture.height > 0) {
                for (const PicturePart& part : slicedParts(*insets, picture, placementOf(image), m_setting.box))
                    call.numbers.insert(call.numbers.end(), {part.srcX, part.srcY, part.srcW, part.srcH, part.dst.left,
                                                             part.dst.top, part.dst.width, part.dst.height});
            }
        }
        if (m_layers.back().backdrop.empty() && coversContent(rect)) m_layers.back().backdrop = file;
        m_layers.back().calls.push_back(std::move(call));
    }

    bool coversContent(const PixelRect& rect) const
    {
        const PixelRect content = placedRect({m_setting.area.width / 2, m_setting.area.height / 2,
                                              m_setting.area.width, m_setting.area.height, 1, 1},
                                             m_setting.box);
        return rect.left <= content.left && rect.top <= content.top &&
               rect.left + rect.width >= content.left + content.width &&
               rect.top + rect.height >= content.top + content.height;
    }

    void addRect(const DisplayObject& object, double alpha)
    {
        const auto& shape = static_cast<const Rect&>(object);
        const PixelRect rect = placedRect(placementOf(shape), m_setting.box);
        if (rect.width <= 0 || rect.height <= 0) return;
        const double scale = std::min(std::abs(shape.xScale()), std::abs(shape.yScale()));
        const double radius =
            std::min({shape.cornerRadius() * scale * m_setting.box.scale, rect.width / 2, rect.height / 2});
        const Color& fill = shape.fill();
        m_layers.back().calls.push_back({DrawCall::Kind::Rect, {}, {},
                                         {rect.left, rect.top, rect.width, rect.height, std::max(0.0, radius), fill.r,
                                          fill.g, fill.b, alpha}});
    }

    void addText(const DisplayObject& object, double alpha)
    {
        const auto& text = static_cast<const Text&>(object);
        const TextLayout& layout = text.layout();
        if (layout.lines.empty()) return;
        const Letterbox& box = m_setting.box;
        const double pixelSize = std::max(1.0, std::round(text.size() * box.scale));
        const std::string file = m_setting.fonts->fileFor(text.font());
        const double lineHeight = layout.lineHeight * std::abs(text.yScale());
        const double blockTop = text.y() - lineHeight * static_cast<double>(layout.lines.size()) / 2;
        const Color& fill = text.fill();
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (layout.lines[i].empty()) continue;
            // Each line is centred on x, and on its own row of the block in y.
            const double centreX = box.offsetX + text.x() * box.scale;
            const double centreY = box.offsetY + (blockTop + (static_cast<double>(i) + 0.5) * lineHeight) * box.scale;
            m_layers.back().calls.push_back({DrawCall::Kind::Line, file, layout.lines[i],
                                             {pixelSize, centreX, centreY, text.xScale(), text.yScale(), fill.r,
                                              fill.g, fill.b, alpha}});
        }
    }

    const DrawSetting& m_setting;
    std::vector<CanvasLayer> m_layers;
    const DisplayObject* m_key = nullptr;
};

}  // namespace

std::vector<CanvasLayer> layersOf(const Stage& stage, const DrawSetting& setting)
{
    Collector collector(setting);
    stage.forEachDrawn([&](const DisplayObject& object, double alpha, Layer layer) { collector.add(object, alpha, layer); });
    return collector.take();
}

}  // namespace engine::web
