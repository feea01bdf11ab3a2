#include "engine/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <system_error>

#include "engine/sdl/log_once.h"

namespace engine::sdl {

FontCache::FontCache(std::filesystem::path folder, FontFiles files)
    : m_folder(std::move(folder)), m_files(std::move(files))
{
}

void FontCache::preload()
{
    for (const auto& [role, file] : m_files.all()) bytesOf(file);
}

const std::vector<unsigned char>* FontCache::bytesOf(const std::string& file)
{
    {
        const std::lock_guard lock(m_bytesMutex);
        const auto it = m_bytes.find(file);
        if (it != m_bytes.end()) return it->second ? &*it->second : nullptr;
    }
    // Read outside the lock; if two threads read the same file the first copy stays.
    std::optional<std::vector<unsigned char>> contents;
    std::error_code error;
    const auto size = std::filesystem::file_size(m_folder / file, error);
    std::ifstream in(m_folder / file, std::ios::binary);
    if (!error && size > 0 && in) {
        std::vector<unsigned char> bytes(size);
        if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) contents = std::move(bytes);
    }
    const std::lock_guard lock(m_bytesMutex);
    const auto& stored = m_bytes.emplace(file, std::move(contents)).first->second;
    return stored ? &*stored : nullptr;
}

FontPtr FontCache::open(const std::string& file, int pixelSize)
{
    if (!m_library.ok()) return nullptr;
    const auto* bytes = bytesOf(file);
    if (!bytes) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!source) return nullptr;
    return FontPtr(TTF_OpenFontRW(source, 1, pixelSize));
}

std::string FontCache::fileFor(std::string_view role)
{
    if (const auto it = m_roles.find(role); it != m_roles.end()) return it->second;

    // The role's own file first, then the fallback, then any bundled font.
    std::vector<std::string> candidates{m_files.fileFor(std::string(role)), m_files.fileFor(std::string())};
    for (const auto& [name, file] : m_files.all()) candidates.push_back(file);

    std::string usable;
    for (const auto& file : candidates) {
        if (file.empty()) continue;
        if (auto font = open(file, 16)) {
            usable = file;
            m_fonts.emplace(std::make_pair(file, 16), std::move(font));
            break;
        }
        logOnce("font " + file, "font file " + (m_folder / file).string() + " cannot be opened (" +
                                    (m_library.ok() ? "missing or not a font" : TTF_GetError()) + ")");
    }
    if (usable.empty())
        logOnce("no fonts", "no bundled font can be opened from " + m_folder.string() + ": texts are not drawn");
    else if (usable != candidates.front())
        logOnce("font role " + std::string(role), "font \"" + std::string(role) + "\" is drawn with " + usable);
    m_roles.emplace(std::string(role), usable);
    return usable;
}

TTF_Font* FontCache::font(std::string_view role, int pixelSize)
{
    const std::string file = fileFor(role);
    if (file.empty()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(file, pixelSize);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) it = m_fonts.emplace(std::move(key), open(file, pixelSize)).first;
    return it->second.get();
}

}  // namespace engine::sdl
