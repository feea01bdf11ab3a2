// The game names its fonts by role ("marker felt", ...); this maps each name
// to a bundled font file in the fonts folder. Backends load files from it.
#pragma once

#include <map>
#include <string>

namespace engine {

class FontFiles final {
public:
    void add(const std::string& name, const std::string& file) { m_files[name] = file; }
    void setFallback(const std::string& file) { m_fallback = file; }

    // The file for a name; an unknown name gets the fallback (or, without
    // one, the first font added).
    std::string fileFor(const std::string& name) const
    {
        if (const auto it = m_files.find(name); it != m_files.end()) return it->second;
        if (!m_fallback.empty()) return m_fallback;
        return m_files.empty() ? std::string() : m_files.begin()->second;
    }
    const std::map<std::string, std::string>& all() const { return m_files; }

private:
    std::map<std::string, std::string> m_files;
    std::string m_fallback;
};

}  // namespace engine
