// The draw list: every object the stage draws this frame, back to front, as
// plain data. The renderers draw from it, the driver's `dump` reports it and
// the accessible mirror reads it, so all of them see the same frame.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/stage.h"

namespace engine {

struct DrawItem {
    Kind kind = Kind::Image;  // never Group: groups only hold what is drawn
    std::string name;
    std::string file;                // images and buttons; empty for a touch area without a picture
    std::string text;                // texts: as set
    std::vector<std::string> lines;  // texts: as laid out
    double lineHeight = 0;           // texts: of one line, before scaling
    std::string font;
    double fontSize = 0;
    double x = 0, y = 0;                    // centre, in content units
    double baseWidth = 0, baseHeight = 0;   // before scaling
    double xScale = 1, yScale = 1;          // negative when mirrored
    double width = 0, height = 0;           // as drawn (negative when mirrored)
    double alpha = 1;        // its opacity through every group above it
    double alphaInUnit = 1;  // through the groups within its unit only
    double unitAlpha = 1;    // the unit's own, through every group above it
    std::optional<Color> tint;  // pictures and buttons
    Color fill{1, 1, 1};        // rectangles and texts
    double corner = 0;          // rectangles: corner radius before scaling
    bool enabled = false;       // buttons
    bool canAct = false;        // a button a tap at its centre would reach now
    bool catchesTouches = false;
    Layer layer = Layer::Screen;
    // The view, panel or overlay it lies in (the group right under its
    // layer), or the object itself when it lies in the layer directly.
    const DisplayObject* unit = nullptr;
    Role role = Role::None;
    std::string accessName;  // one line; empty without a role
    std::weak_ptr<DisplayObject> object;

    bool isPicture() const { return kind == Kind::Image || kind == Kind::Button; }
    // Each line of a text is centred on x and on its own row of the block:
    // the centre of row `line` in y, in content units.
    double lineCentreY(std::size_t line) const;
    // The corner radius as drawn, in content units (0 for a NaN radius).
    double cornerRadius() const;
};

class DrawList {
public:
    DrawList() = default;
    explicit DrawList(const Stage& stage);

    const std::vector<DrawItem>& items() const { return m_items; }

    // The items with a role a player can perceive now, in the order they are
    // read: unit by unit as drawn (so a dialog comes after the screen it
    // covers), and within a unit row by row from the top, each row from the
    // left. Left out: what is fully transparent, what lies wholly under a
    // later opaque rectangle, what is drawn before the last object that
    // takes every touch (a modal overlay), and what has no finite place.
    std::vector<const DrawItem*> readingOrder() const;

private:
    double m_width = 0, m_height = 0;
    std::vector<DrawItem> m_items;
};

// What a renderer implements: one call per kind that draws. drawItem()
// chooses among them, and skips what does not show: an opacity (the item's
// own unless the renderer blends it in parts) that is 0 or no number at all.
class ItemPainter {
public:
    virtual ~ItemPainter() = default;
    virtual void picture(const DrawItem& item) = 0;
    virtual void rect(const DrawItem& item) = 0;
    virtual void text(const DrawItem& item) = 0;
};

void drawItem(const DrawItem& item, ItemPainter& painter);
void drawItem(const DrawItem& item, ItemPainter& painter, double alpha);

}  // namespace engine
