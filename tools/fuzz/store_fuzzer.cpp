// Fuzz target: the store record reader. Whatever the bytes, decoding never
// crashes, and a record that decodes encodes back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/headless/headless_services.h"
#include "game/saved_counters.h"
#include "engine/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const auto& format = trivia::counterFormat();
    if (const auto values = format.decode(contents)) {
        if (format.decode(format.encode(*values)) != values) std::abort();
        for (const auto& [key, value] : *values)
            if (value < 0 || value > engine::maxStoreValue) std::abort();
    }
    // The same bytes as a store file opened by the game.
    engine::headless::MemoryStoreFiles files;
    files.files()["hints"] = contents;
    engine::Store store(files, format, "hints");
    if (const auto value = store.get("hints"); value && (*value < 0 || *value > engine::maxStoreValue)) std::abort();
    return 0;
}
