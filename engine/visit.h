// One visit of a screen: from the start of the change to it until the start
// of the change away from it (or its release). Timers, tweens and touch
// handlers that a screen starts through its visit end with it: a timer of an
// ended visit never fires, a tween stops where it is, and a button's handler
// hears nothing more, whatever screen the finger is lifted over.
#pragma once

#include <functional>
#include <memory>

#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/lifetime.h"

namespace engine {

class Visit final {
public:
    explicit Visit(Clock& clock) : m_clock(clock) {}
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    // A one-shot timer that fires only while the visit lasts.
    void after(Ms delay, std::function<void()> callback) { m_clock.after(delay, m_lifetime.bind(std::move(callback))); }
    // A tween of this visit; its completion runs only while the visit lasts.
    void tween(const std::shared_ptr<DisplayObject>& object, Property property, double to, Ms duration,
               std::function<void()> onComplete = {})
    {
        engine::tween(m_clock, object, property, to, duration, std::move(onComplete), m_lifetime.watch());
    }
    // A touch handler that hears nothing once the visit is over.
    Button::Handler touches(Button::Handler handler) const { return m_lifetime.bind<TouchPhase>(std::move(handler)); }

    const Lifetime& lifetime() const { return m_lifetime; }
    bool ended() const { return m_lifetime.ended(); }
    void end() { m_lifetime.end(); }

private:
    Clock& m_clock;
    Lifetime m_lifetime;
};

}  // namespace engine
