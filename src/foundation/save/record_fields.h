#pragma once

#include "engine/core/fields.h"

namespace game {

/// A text or list that the file leaves out when it is empty.
template <class T>
void OmitEmpty(engine::Fields& f, std::string_view key, T& value) {
    if (f.IsReading() || !value.empty()) f(key, value);
}

/// A list of shared records, whose readers need not expect a null among them.
template <class T>
void Records(engine::Fields& f, std::string_view key, std::vector<std::shared_ptr<T>>& records) {
    f(key, records);
    if (f.IsReading()) std::erase(records, nullptr);
}

}  // namespace game
