#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Stage::Stage(double contentWidth, double contentHeight, const FontMetrics& metrics)
    : m_width(contentWidth), m_height(contentHeight), m_metrics(metrics)
{
    m_root = std::make_shared<Group>(*this);
    m_screens = m_root->newGroup();
    m_panels = m_root->newGroup();
    m_system = m_root->newGroup();
    m_screens->setName("screens");
    m_panels->setName("panels");
    m_system->setName("system");
}

namespace {

// Whether a touch at the point is on the object: a button's area is at
// least `minSize` across and down, around its centre.
bool touches(const DisplayObject& object, double x, double y, double minSize)
{
    if (object.kind() != Kind::Button || minSize <= 0) return object.contains(x, y);
    const double halfWidth = std::max(std::abs(object.width()), minSize) / 2;
    const double halfHeight = std::max(std::abs(object.height()), minSize) / 2;
    return std::abs(x - object.x()) <= halfWidth && std::abs(y - object.y()) <= halfHeight;
}

// Topmost target under the point within `group`, searching front to back.
std::shared_ptr<DisplayObject> hitIn(const Group& group, double x, double y, double minSize)
{
    if (!group.isVisible() || group.alpha() <= 0 || !group.inputEnabled()) return nullptr;
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child->isVisible()) continue;
        if (child->kind() == Kind::Group) {
            if (auto hit = hitIn(static_cast<const Group&>(*child), x, y, minSize)) return hit;
            continue;
        }
        if (!touches(*child, x, y, minSize)) continue;
        if (child->kind() == Kind::Button) {
            if (static_cast<const Button&>(*child).isEnabled()) return child;
            continue;  // a disabled button lets the touch through
        }
        if (child->catchesTouches()) return child;
    }
    return nullptr;
}

void visit(const Group& group, double alpha, Layer layer, const Stage::Visitor& visitor)
{
    for (const auto& child : group.children()) {
        if (!child->isVisible()) continue;
        const double a = alpha * child->alpha();
        if (child->kind() == Kind::Group)
            visit(static_cast<const Group&>(*child), a, layer, visitor);
        else
            visitor(*child, a, layer);
    }
}

void findIn(const Group& group, const std::string& name, bool includeHidden, std::shared_ptr<DisplayObject>& found)
{
    for (const auto& child : group.children()) {
        if (!includeHidden && !child->isVisible()) continue;
        if (child->name() == name) found = child;  // later children lie on top
        if (child->kind() == Kind::Group) findIn(static_cast<const Group&>(*child), name, includeHidden, found);
    }
}

}  // namespace

std::shared_ptr<DisplayObject> Stage::find(const std::string& name, bool includeHidden) const
{
    std::shared_ptr<DisplayObject> found;
    findIn(*m_root, name, includeHidden, found);
    return found;
}

std::shared_ptr<DisplayObject> Stage::hitTest(double x, double y) const { return hitIn(*m_root, x, y, m_minTouchSize); }

bool Stage::reachable(const DisplayObject& object) const
{
    if (!object.onStage()) return false;
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->isVisible()) return false;
        if (o->kind() == Kind::Group && !static_cast<const Group*>(o)->inputEnabled()) return false;
    }
    return true;
}

void Stage::touch(TouchPhase phase, double x, double y)
{
    std::shared_ptr<DisplayObject> target;
    switch (phase) {
    case TouchPhase::Began:
        target = hitTest(x, y);
        m_focus = target;
        break;
    case TouchPhase::Moved:
        target = m_focus.lock();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        target = m_focus.lock();
        m_focus.reset();
        if (target && phase == TouchPhase::Ended && !touches(*target, x, y, m_minTouchSize)) phase = TouchPhase::Cancelled;
        break;
    }
    // A target removed, hidden, disabled or cut off from input meanwhile hears no more.
    if (!target || target->kind() != Kind::Button || !reachable(*target)) return;
    auto button = std::static_pointer_cast<Button>(target);
    if (!button->isEnabled()) return;
    if (m_events)
        m_events->run([&] { button->handle(phase); });
    else
        button->handle(phase);
}

void Stage::forEachDrawn(const Visitor& visitor) const
{
    visit(*m_screens, m_screens->alpha(), Layer::Screen, visitor);
    visit(*m_panels, m_panels->alpha(), Layer::Panel, visitor);
    visit(*m_system, m_system->alpha(), Layer::System, visitor);
}

}  // namespace engine
