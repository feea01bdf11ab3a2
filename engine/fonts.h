// The game names its fonts by role ("marker felt", ...); this maps each name
// to a bundled font file in the fonts folder. Backends load files from it.
#pragma once

#include <map>
#include <string>

namespace engine {

class FontFiles final {
public:
    void add(const std::string& name, const std::string& file) { m_files[name] = file; }
    // The file for a name; an unknown name gets the first font added.
    std::string fileFor(const std::string& name) const
    {
        const auto it = m_files.find(name);
        if (it != m_files.end()) return it->second;
        return m_files.empty() ? std::string() : m_fallback();
    }
    const std::map<std::string, std::string>& all() const { return m_files; }
    void setFallback(const std::string& file) { m_fallbackFile = file; }

private:
    std::string m_fallback() const { return m_fallbackFile.empty() ? m_files.begin()->second : m_fallbackFile; }
    std::map<std::string, std::string> m_files;
    std::string m_fallbackFile;
};

}  // namespace engine
