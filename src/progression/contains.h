#pragma once

#include <algorithm>

namespace game {

/// Whether a list holds a value: the question that the conditions and unlocks ask most.
template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

}  // namespace game
