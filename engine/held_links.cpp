#include "engine/held_links.h"

#include <algorithm>

namespace engine {

void HeldLinks::request(const std::string& url)
{
    if (!m_touching) {
        m_open(url);
        return;
    }
    if (std::find(m_pending.begin(), m_pending.end(), url) == m_pending.end()) m_pending.push_back(url);
}

void HeldLinks::touchBegan() { m_touching = true; }

void HeldLinks::touchEnded()
{
    m_touching = false;
    const auto urls = std::move(m_pending);
    m_pending.clear();
    for (const auto& url : urls) m_open(url);
}

}  // namespace engine
