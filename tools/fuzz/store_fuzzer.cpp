// Fuzz target: the store record reader. Whatever the bytes, decoding never
// crashes, and a record that decodes encodes back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/headless/headless_services.h"
#include "engine/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string contents(reinterpret_cast<const char*>(data), size);
    if (const auto values = engine::decodeStore(contents)) {
        if (engine::decodeStore(engine::encodeStore(*values)) != values) std::abort();
        for (const auto& [key, value] : *values)
            if (value < 0 || value > engine::maxStoreValue) std::abort();
    }
    // The same bytes as a store file opened by the game.
    engine::headless::MemoryStoreFiles files;
    files.files()["hints"] = contents;
    engine::Store store(files, "hints");
    if (const auto value = store.get("hints"); value && (*value < 0 || *value > engine::maxStoreValue)) std::abort();
    return 0;
}
