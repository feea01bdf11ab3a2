// A span that callbacks are tied to: a screen's visit, a panel's time on
// screen. A callback bound to a lifetime does nothing once the lifetime has
// ended (or its owner is gone), so a timer, tween or touch handler never
// runs against what it was made for after that is over.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Lifetime final {
public:
    using Watch = std::weak_ptr<const void>;  // reads as expired once the lifetime is over

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void end() { m_token.reset(); }
    bool ended() const { return !m_token; }
    Watch watch() const { return m_token; }

    // bind(f) for a callback without arguments, bind<A...>(f) for one with.
    template <class... Args>
    std::function<void(Args...)> bind(std::type_identity_t<std::function<void(Args...)>> callback) const
    {
        return [alive = watch(), callback = std::move(callback)](Args... args) {
            if (!alive.expired() && callback) callback(args...);
        };
    }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

}  // namespace engine
