// Fuzz target: the driver's script reader. Any script either runs or stops
// with a CommandError; nothing else may escape, crash or hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tools/sim/simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096) return 0;
    trivia::sim::Options options;
    options.realFonts = false;
    options.memoryStores = true;
    options.allowSnapshots = false;
    trivia::sim::Simulator simulator(options);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    simulator.run(in, out, err);
    return 0;
}
