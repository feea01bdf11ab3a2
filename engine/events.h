// The game's events (a touch, a timer) run one at a time. Work that must
// not happen inside an event, such as starting a screen change or
// destroying a released screen, is deferred to the point right after the
// outermost running event has returned, at the same clock time.
#pragma once

#include <functional>

namespace engine {

class Events final {
public:
    // Runs one event; an event started from inside another is part of it.
    template <class F>
    void run(F&& event)
    {
        ++m_depth;
        try {
            event();
        } catch (...) {
            --m_depth;
            throw;
        }
        if (--m_depth == 0 && m_between) m_between();
    }
    bool running() const { return m_depth > 0; }

    // What runs between events (the screen manager's pending work).
    void setBetween(std::function<void()> work) { m_between = std::move(work); }

private:
    int m_depth = 0;
    std::function<void()> m_between;
};

}  // namespace engine
