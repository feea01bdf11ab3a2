#include "engine/random.h"

namespace engine {

std::uint64_t Random::next()
{
    // splitmix64: small, fast and good enough for game draws.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::uniform(int low, int high)
{
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value;
    do value = next();
    while (value >= limit);
    return low + static_cast<int>(value % span);
}

}  // namespace engine
