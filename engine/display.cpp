#include "engine/display.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace engine {

const char* roleName(Role role)
{
    switch (role) {
    case Role::Button: return "button";
    case Role::Text: return "text";
    case Role::Heading: return "heading";
    case Role::Status: return "status";
    case Role::Image: return "image";
    case Role::None: break;
    }
    return "";
}

void DisplayObject::changed() { m_stage->invalidate(); }

void DisplayObject::setPosition(double x, double y)
{
    if (x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    changed();
}

void DisplayObject::setScale(double xScale, double yScale)
{
    m_xScale = xScale;
    m_yScale = yScale;
    changed();
}

void DisplayObject::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha) return;
    m_alpha = alpha;
    changed();
}

void DisplayObject::setVisible(bool visible)
{
    if (visible == m_visible) return;
    m_visible = visible;
    changed();
}

void DisplayObject::setAccess(Role role, std::string name)
{
    if (role == m_role && name == m_accessName) return;
    m_role = role;
    m_accessName = std::move(name);
    changed();
}

bool DisplayObject::contains(double x, double y) const
{
    return std::abs(x - m_x) <= std::abs(width()) / 2 && std::abs(y - m_y) <= std::abs(height()) / 2;
}

bool DisplayObject::onStage() const
{
    const DisplayObject* object = this;
    while (object->m_parent) object = object->m_parent;
    return object == &m_stage->root();
}

void DisplayObject::removeSelf()
{
    if (m_parent) m_parent->remove(*this);
}

Image::Image(Stage& stage, std::string file, double width, double height, Kind kind)
    : DisplayObject(stage, kind), m_file(std::move(file)), m_width(width), m_height(height)
{
    setName(m_file);
}

Rect::Rect(Stage& stage, double width, double height, double cornerRadius)
    : DisplayObject(stage, Kind::Rect), m_width(width), m_height(height), m_radius(cornerRadius)
{
}

void Rect::setFill(Color fill)
{
    m_fill = fill;
    changed();
}

Text::Text(Stage& stage, std::string text, std::string font, double size, double wrapWidth)
    : DisplayObject(stage, Kind::Text), m_text(std::move(text)), m_font(std::move(font)), m_size(size),
      m_wrapWidth(wrapWidth)
{
}

void Text::setText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    m_layout.reset();
    changed();
}

void Text::setFill(Color fill)
{
    m_fill = fill;
    changed();
}

const TextLayout& Text::layout() const
{
    if (!m_layout) m_layout = layoutText(stage().metrics(), m_font, m_size, m_text, m_wrapWidth);
    return *m_layout;
}

Button::Button(Stage& stage, std::string file, double width, double height, Handler handler)
    : Image(stage, std::move(file), width, height, Kind::Button), m_handler(std::move(handler))
{
}

void Button::setEnabled(bool enabled)
{
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    changed();
}

void Image::setTint(Color tint)
{
    m_tint = tint;
    changed();
}

void Button::handle(TouchPhase phase)
{
    if (m_handler) {
        // The handler may remove this button; keep it alive until it returns.
        auto keepAlive = shared_from_this();
        auto handler = m_handler;
        handler(phase);
    }
}

Group::~Group()
{
    for (auto& child : m_children) child->m_parent = nullptr;
}

void Group::insert(std::shared_ptr<DisplayObject> child)
{
    if (child->m_parent) child->m_parent->remove(*child);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    changed();
}

void Group::remove(DisplayObject& child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == m_children.end()) return;
    auto keep = *it;  // the object may still be referenced elsewhere
    keep->m_parent = nullptr;
    m_children.erase(it);
    changed();
}

void Group::clear()
{
    auto children = std::move(m_children);
    m_children.clear();
    for (auto& child : children) child->m_parent = nullptr;
    changed();
}

template <class T>
static std::shared_ptr<T> append(Group& group, std::shared_ptr<T> object)
{
    group.insert(object);
    return object;
}

std::shared_ptr<Image> Group::newImage(const std::string& file, double width, double height)
{
    return append(*this, std::make_shared<Image>(stage(), file, width, height));
}

std::shared_ptr<Rect> Group::newRect(double width, double height, double cornerRadius)
{
    return append(*this, std::make_shared<Rect>(stage(), width, height, cornerRadius));
}

std::shared_ptr<Text> Group::newText(const std::string& text, const std::string& font, double size, double wrapWidth)
{
    return append(*this, std::make_shared<Text>(stage(), text, font, size, wrapWidth));
}

std::shared_ptr<Button> Group::newButton(const std::string& file, double width, double height, Button::Handler handler)
{
    return append(*this, std::make_shared<Button>(stage(), file, width, height, std::move(handler)));
}

std::shared_ptr<Group> Group::newGroup() { return append(*this, std::make_shared<Group>(stage())); }

}  // namespace engine
