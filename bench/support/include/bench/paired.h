// Timing for benchmarks that set two exchanges side by side in one loop and report the
// medians of their times and of their ratios.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchsupport {

// Runs `exchange`, which returns whether it succeeded, and stores its wall time in
// microseconds in `us`.
template <typename Exchange> bool timed(Exchange &&exchange, double &us) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const bool ok = exchange();
    us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return ok;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace benchsupport
