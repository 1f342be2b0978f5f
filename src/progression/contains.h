#pragma once

#include <algorithm>

namespace game {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

}  // namespace game
