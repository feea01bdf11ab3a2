// Links the game asks for while a touch is in progress open once each as
// that touch ends, in the order first asked; a link asked for outside any
// touch opens at once. A button that acts on every touch event would
// otherwise open a browser for each movement of the finger.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HeldLinks final {
public:
    using Opener = std::function<void(const std::string& url)>;
    explicit HeldLinks(Opener open) : m_open(std::move(open)) {}

    void request(const std::string& url);
    void touchBegan();
    void touchEnded();  // also when the touch is cancelled

private:
    Opener m_open;
    bool m_touching = false;
    std::vector<std::string> m_pending;
};

}  // namespace engine
