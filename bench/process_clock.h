// Launch and CPU figures for the launch benchmark.
#pragma once

namespace bench {

// Milliseconds since this process started, as the kernel recorded its start
// (/proc/self/stat, in clock ticks: at most one tick, usually 10 ms, early);
// negative when unknown.
double msSinceProcessStart();

// CPU seconds (user + system, every thread) used by this process so far.
double processCpuSeconds();

}  // namespace bench
