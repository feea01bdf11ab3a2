// Saved key-value stores. Each named store is one small record on the
// device; the file layer below decides where (a folder on desktop,
// localStorage on the web) and is swapped in tests to inject faults.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Where store records live. Both calls report failure rather than throw.
class StoreFiles {
public:
    virtual ~StoreFiles() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;       // nothing when absent or unreadable
    virtual bool write(const std::string& name, const std::string& contents) = 0;  // replaces the whole record
};

// One file per store in a folder, replaced atomically: the new contents go
// to a temporary file that is flushed to disk and renamed over the old one,
// so a crash during a save leaves the old store or the new, never a broken one.
class DirectoryStoreFiles final : public StoreFiles {
public:
    explicit DirectoryStoreFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& contents) override;
    std::filesystem::path pathOf(const std::string& name) const;

private:
    std::filesystem::path m_folder;
};

using StoreValues = std::map<std::string, std::int64_t>;

// The record format: a header line, then one "key=value" line per key.
// Values are whole numbers from 0 to maxStoreValue. Anything else (a
// missing header, junk, a number out of range) makes the whole record
// unreadable, and an unreadable store counts as absent.
constexpr std::int64_t maxStoreValue = 1'000'000'000;
std::string encodeStore(const StoreValues& values);
std::optional<StoreValues> decodeStore(const std::string& contents);

// A named store opened from the file layer.
class Store final {
public:
    Store(StoreFiles& files, std::string name);
    const std::string& name() const { return m_name; }
    std::optional<std::int64_t> get(const std::string& key) const;
    void put(const std::string& key, std::int64_t value);
    bool save();  // false when the file layer failed; the values stay in memory

private:
    StoreFiles& m_files;
    std::string m_name;
    StoreValues m_values;
};

}  // namespace engine
