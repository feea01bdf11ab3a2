#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The unit an object lies in (the group right under its layer), and the
// object's opacity within that unit.
const DisplayObject* unitOf(const DisplayObject& object, double& alphaWithin)
{
    alphaWithin = 1;
    const DisplayObject* node = &object;
    while (node->parent() && node->parent()->parent() && node->parent()->parent()->parent()) {
        alphaWithin *= node->alpha();
        node = node->parent();
    }
    return node;
}

// The opacity of a unit: its own and that of every group above it.
double opacityOf(const DisplayObject& unit)
{
    double alpha = 1;
    for (const DisplayObject* node = &unit; node; node = node->parent()) alpha *= node->alpha();
    return alpha;
}

// What a reader says: runs of spaces and line breaks as one space, none at the ends.
std::string oneLine(const std::string& text)
{
    std::string line;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += c;
    }
    return line;
}

DrawItem itemOf(const Stage& stage, const DisplayObject& object, double alpha, Layer layer)
{
    DrawItem item;
    item.kind = object.kind();
    item.name = object.name();
    item.x = object.x();
    item.y = object.y();
    item.baseWidth = object.baseWidth();
    item.baseHeight = object.baseHeight();
    item.xScale = object.xScale();
    item.yScale = object.yScale();
    item.width = object.width();
    item.height = object.height();
    item.alpha = alpha;
    item.unit = unitOf(object, item.alphaInUnit);
    item.unitAlpha = opacityOf(*item.unit);
    item.catchesTouches = object.catchesTouches();
    item.layer = layer;
    item.role = object.role();
    if (auto shared = std::const_pointer_cast<DisplayObject>(object.weak_from_this().lock())) item.object = shared;

    switch (object.kind()) {
    case Kind::Button: {
        const auto& button = static_cast<const Button&>(object);
        item.enabled = button.isEnabled();
        item.canAct = item.enabled && stage.reachable(object) && stage.hitTest(item.x, item.y).get() == &object;
        [[fallthrough]];
    }
    case Kind::Image: {
        const auto& image = static_cast<const Image&>(object);
        item.file = image.file();
        item.tint = image.tint();
        break;
    }
    case Kind::Rect: {
        const auto& rect = static_cast<const Rect&>(object);
        item.fill = rect.fill();
        item.corner = rect.cornerRadius();
        break;
    }
    case Kind::Text: {
        const auto& text = static_cast<const Text&>(object);
        item.text = text.text();
        item.font = text.font();
        item.fontSize = text.size();
        item.fill = text.fill();
        const TextLayout& layout = text.layout();
        item.lines = layout.lines;
        item.lineHeight = layout.lineHeight;
        break;
    }
    case Kind::Group: break;
    }
    if (item.role != Role::None) {
        item.accessName = oneLine(object.accessName());
        if (item.accessName.empty() && item.kind == Kind::Text) item.accessName = oneLine(item.text);
    }
    return item;
}

struct Bounds {
    double left, top, right, bottom;
    bool within(const Bounds& outer) const
    {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
};

Bounds boundsOf(const DrawItem& item)
{
    const double halfWidth = std::abs(item.width) / 2, halfHeight = std::abs(item.height) / 2;
    return {item.x - halfWidth, item.y - halfHeight, item.x + halfWidth, item.y + halfHeight};
}

bool placed(const DrawItem& item)
{
    return std::isfinite(item.x) && std::isfinite(item.y) && std::isfinite(item.width) && std::isfinite(item.height);
}

// Rows: items are taken from the top; one joins the row when each of its
// centre and the row's first item's centre lies within the other's height.
void sortIntoRows(std::vector<const DrawItem*>& unit)
{
    std::stable_sort(unit.begin(), unit.end(),
                     [](const DrawItem* a, const DrawItem* b) { return boundsOf(*a).top < boundsOf(*b).top; });
    auto rowStart = unit.begin();
    while (rowStart != unit.end()) {
        const Bounds first = boundsOf(**rowStart);
        auto rowEnd = std::next(rowStart);
        while (rowEnd != unit.end()) {
            const Bounds next = boundsOf(**rowEnd);
            const bool joins = (*rowEnd)->y >= first.top && (*rowEnd)->y <= first.bottom &&
                               (*rowStart)->y >= next.top && (*rowStart)->y <= next.bottom;
            if (!joins) break;
            ++rowEnd;
        }
        std::stable_sort(rowStart, rowEnd,
                         [](const DrawItem* a, const DrawItem* b) { return boundsOf(*a).left < boundsOf(*b).left; });
        rowStart = rowEnd;
    }
}

}  // namespace

double DrawItem::lineCentreY(std::size_t line) const
{
    const double scaledLineHeight = lineHeight * std::abs(yScale);
    const double blockTop = y - scaledLineHeight * static_cast<double>(lines.size()) / 2;
    return blockTop + (static_cast<double>(line) + 0.5) * scaledLineHeight;
}

double DrawItem::cornerRadius() const
{
    const double radius = corner * std::min(std::abs(xScale), std::abs(yScale));
    return std::isnan(radius) ? 0 : radius;
}

DrawList::DrawList(const Stage& stage) : m_width(stage.width()), m_height(stage.height())
{
    stage.forEachDrawn([&](const DisplayObject& object, double alpha, Layer layer) {
        m_items.push_back(itemOf(stage, object, alpha, layer));
    });
}

std::vector<const DrawItem*> DrawList::readingOrder() const
{
    // Nothing drawn before a modal overlay can be reached or read.
    const Bounds content{0, 0, m_width, m_height};
    std::size_t from = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const DrawItem& item = m_items[i];
        if (item.catchesTouches && item.alpha > 0 && placed(item) && content.within(boundsOf(item))) from = i;
    }

    std::vector<std::vector<const DrawItem*>> units;
    const DisplayObject* unit = nullptr;
    for (std::size_t i = from; i < m_items.size(); ++i) {
        const DrawItem& item = m_items[i];
        if (item.role == Role::None || !(item.alpha > 0) || !placed(item)) continue;
        const Bounds bounds = boundsOf(item);
        const bool covered = std::any_of(m_items.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_items.end(),
                                         [&](const DrawItem& later) {
                                             return later.kind == Kind::Rect && later.alpha >= 1 && placed(later) &&
                                                    bounds.within(boundsOf(later));
                                         });
        if (covered) continue;
        if (units.empty() || item.unit != unit) units.emplace_back();
        unit = item.unit;
        units.back().push_back(&item);
    }
    std::vector<const DrawItem*> order;
    for (auto& items : units) {
        sortIntoRows(items);
        order.insert(order.end(), items.begin(), items.end());
    }
    return order;
}

void drawItem(const DrawItem& item, ItemPainter& painter) { drawItem(item, painter, item.alpha); }

void drawItem(const DrawItem& item, ItemPainter& painter, double alpha)
{
    if (!(alpha > 0)) return;
    switch (item.kind) {
    case Kind::Image:
    case Kind::Button: painter.picture(item); break;
    case Kind::Rect: painter.rect(item); break;
    case Kind::Text: painter.text(item); break;
    case Kind::Group: break;
    }
}

}  // namespace engine
