// A cache of drawn resources that forgets what the frames stop using: each
// entry remembers the last frame that drew it, and sweep() drops the ones
// no frame has drawn for a while. Objects that leave the stage thereby free
// their textures, and a long session does not grow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace engine::sdl {

template <class Key, class Value>
class AgedCache final {
public:
    // The entry for `key`, marked as used by `frame`; null when absent.
    Value* find(const Key& key, std::uint64_t frame)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second.value;
    }
    Value& insert(Key key, Value value, std::uint64_t frame)
    {
        auto& entry = m_entries.insert_or_assign(std::move(key), Entry{std::move(value), frame}).first->second;
        return entry.value;
    }
    // Drops entries last used more than `keepFrames` frames before `frame`.
    void sweep(std::uint64_t frame, std::uint64_t keepFrames)
    {
        for (auto it = m_entries.begin(); it != m_entries.end();)
            it = it->second.lastUsed + keepFrames < frame ? m_entries.erase(it) : std::next(it);
    }
    // Drops the entries for which `drop(key, lastUsed)` holds.
    template <class Predicate>
    void eraseIf(Predicate drop)
    {
        for (auto it = m_entries.begin(); it != m_entries.end();)
            it = drop(it->first, it->second.lastUsed) ? m_entries.erase(it) : std::next(it);
    }
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const auto& [key, entry] : m_entries) visit(key, entry.value);
    }
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed;
    };
    std::map<Key, Entry> m_entries;
};

}  // namespace engine::sdl
