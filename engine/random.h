// Uniform whole numbers in a closed range. Written out by hand rather than
// with std::uniform_int_distribution so that a seed draws the same numbers
// with every standard library (native, web).
#pragma once

#include <cstdint>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    int uniform(int low, int high);  // low..high inclusive

private:
    std::uint64_t next();
    std::uint64_t m_state;
};

}  // namespace engine
