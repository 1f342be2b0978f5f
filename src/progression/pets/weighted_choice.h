#pragma once

#include <vector>

namespace game {

template <class Entry>
float TotalWeight(const std::vector<Entry>& entries) {
    float total = 0;
    for (const Entry& entry : entries) total += entry.weight;
    return total;
}

/// The first entry at which the running sum of weights reaches `target`; the fallback when rounding leaves none.
template <class Entry>
const Entry& EntryAtWeight(const std::vector<Entry>& entries, float target, const Entry& fallback) {
    float sum = 0;
    for (const Entry& entry : entries) {
        sum += entry.weight;
        if (sum >= target) return entry;
    }
    return fallback;
}

}  // namespace game
