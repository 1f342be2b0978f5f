#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

/// The time below which the given share of the measured times lie, as 0.5 for the median; 0 when none were measured.
inline double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0.0;
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

}  // namespace bench
