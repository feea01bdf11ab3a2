#include "engine/animation.h"

namespace engine {

namespace {
double get(const DisplayObject& object, Property property)
{
    return property == Property::X ? object.x() : object.alpha();
}

void set(DisplayObject& object, Property property, double value)
{
    if (property == Property::X)
        object.setX(value);
    else
        object.setAlpha(value);
}
}  // namespace

void tween(Clock& clock, const std::shared_ptr<DisplayObject>& object, Property property, double to, Ms duration,
           std::function<void()> onComplete)
{
    const double from = get(*object, property);
    const Ms start = clock.now();
    std::weak_ptr<DisplayObject> weak = object;
    auto id = std::make_shared<int>(0);
    *id = clock.addAnimator([weak, property, from, to, start, duration](Ms now) {
        auto target = weak.lock();
        if (!target || duration <= 0) return;
        const double t = std::min(1.0, static_cast<double>(now - start) / static_cast<double>(duration));
        set(*target, property, from + (to - from) * t);
    });
    clock.after(duration, [&clock, weak, property, to, id, onComplete = std::move(onComplete)] {
        clock.removeAnimator(*id);
        if (auto target = weak.lock()) set(*target, property, to);
        if (onComplete) onComplete();
    });
}

}  // namespace engine
