#include "engine/screen_manager.h"

#include <algorithm>

#include "engine/animation.h"

namespace engine {

ScreenManager::ScreenManager(Stage& stage, Clock& clock) : m_stage(stage), m_clock(clock)
{
    // Screens released by a touch handler or a timer are destroyed once that
    // handler has returned: after the touch, or before the next timer runs.
    m_stage.setAfterTouch([this] { collectReleased(); });
    m_collector = m_clock.addAnimator([this](Ms) { collectReleased(); });
}

ScreenManager::~ScreenManager()
{
    m_clock.removeAnimator(m_collector);
    m_stage.setAfterTouch({});
}

template <class F>
void ScreenManager::call(F&& f)
{
    ++m_depth;
    f();
    --m_depth;
}

std::vector<std::string> ScreenManager::loaded() const
{
    std::vector<std::pair<std::uint64_t, std::string>> order;
    for (const auto& [id, entry] : m_screens) order.emplace_back(entry.loadOrder, id);
    std::sort(order.begin(), order.end());
    std::vector<std::string> ids;
    for (auto& [n, id] : order) ids.push_back(id);
    return ids;
}

std::shared_ptr<Group> ScreenManager::viewOf(const std::string& id) const
{
    const auto it = m_screens.find(id);
    return it == m_screens.end() ? nullptr : it->second.view;
}

std::uint64_t ScreenManager::serialOf(const std::string& id) const
{
    const auto it = m_screens.find(id);
    return it == m_screens.end() ? 0 : it->second.serial;
}

bool ScreenManager::pending(const std::string& id) const
{
    if (m_change) {
        if (m_change->to == id) return true;
    } else if (m_current == id) {
        return true;
    }
    return std::any_of(m_queue.begin(), m_queue.end(), [&](const Request& r) { return r.id == id; });
}

void ScreenManager::open(const std::string& id, Ms fadeMs)
{
    if (pending(id)) return;
    m_queue.push_back({id, fadeMs});
    runQueue();
}

void ScreenManager::runQueue()
{
    if (m_running || m_depth > 0) return;
    m_running = true;
    while (!m_queue.empty() && !m_change) {
        Request request = m_queue.front();
        m_queue.pop_front();
        if (m_current == request.id) continue;
        begin(request);
    }
    m_running = false;
}

void ScreenManager::begin(const Request& request)
{
    const std::string& id = request.id;
    if (!m_screens.count(id)) {
        std::unique_ptr<Screen> screen;
        call([&] { screen = m_factory ? m_factory(id) : nullptr; });  // load-time steps
        if (!screen) return;  // unknown identifier
        Entry entry;
        entry.screen = std::move(screen);
        entry.serial = m_nextSerial++;
        entry.loadOrder = entry.serial;
        m_screens.emplace(id, std::move(entry));
    }
    m_change = Change{m_current.value_or(""), id, nullptr};
    if (auto it = m_screens.find(id); it != m_screens.end() && !it->second.view) {
        auto view = m_stage.screenLayer().newGroup();
        view->setName(id);
        view->setVisible(false);
        it->second.view = view;
        call([&] { it->second.screen->create(*view); });
    }
    if (auto it = m_screens.find(id); it != m_screens.end()) call([&] { it->second.screen->willEnter(); });

    const auto target = m_screens.find(id);
    if (request.fadeMs <= 0 || target == m_screens.end()) {
        finishChange();
        return;
    }
    // Fade: the old picture out over the first half, the new one in over the second.
    std::shared_ptr<Group> fromView = m_change->fromView;
    if (!fromView && !m_change->from.empty()) fromView = viewOf(m_change->from);
    auto toView = target->second.view;
    toView->setAlpha(0);
    toView->setVisible(true);
    const Ms firstHalf = request.fadeMs / 2, secondHalf = request.fadeMs - firstHalf;
    auto fadeIn = [this, toView, secondHalf] {
        tween(m_clock, toView, Property::Alpha, 1, secondHalf, [this] { finishChange(); });
    };
    if (fromView)
        tween(m_clock, fromView, Property::Alpha, 0, firstHalf, fadeIn);
    else
        m_clock.after(firstHalf, fadeIn);
}

void ScreenManager::finishChange()
{
    if (!m_change) return;
    Change change = std::move(*m_change);
    if (change.fromView) change.fromView->removeSelf();  // the picture of a screen released while being left
    const auto from = m_screens.find(change.from);
    const bool leaving = from != m_screens.end() && change.from != change.to;
    if (leaving && from->second.view) {
        from->second.view->setVisible(false);
        from->second.view->setAlpha(1);
    }
    const auto to = m_screens.find(change.to);
    if (to != m_screens.end()) {
        to->second.view->setAlpha(1);
        to->second.view->setVisible(true);
        m_current = change.to;
    } else {
        m_current.reset();
    }
    m_change.reset();
    if (leaving) call([&] { from->second.screen->exit(); });
    if (auto it = m_screens.find(change.to); it != m_screens.end() && m_current == change.to)
        call([&] { it->second.screen->enter(); });
    runQueue();
}

void ScreenManager::release(const std::string& id)
{
    const auto it = m_screens.find(id);
    if (it == m_screens.end()) return;
    Entry entry = std::move(it->second);
    m_screens.erase(it);
    if (entry.view) {
        if (m_change && m_change->from == id) {
            // Its picture stays through the change but answers no touches.
            entry.view->setInputEnabled(false);
            m_change->fromView = entry.view;
        } else {
            entry.view->removeSelf();
        }
    }
    // The screen being left stays current until the change ends.
    if (m_current == id && !m_change) m_current.reset();
    m_released.push_back(std::move(entry.screen));
}

void ScreenManager::discardView(const std::string& id)
{
    const auto it = m_screens.find(id);
    if (it == m_screens.end() || !it->second.view) return;
    it->second.view->removeSelf();
    it->second.view.reset();
}

}  // namespace engine
