#pragma once

#include "engine/core/fields.h"

namespace game {

/// A text or list that the file leaves out when it is empty.
template <class T>
void OmitEmpty(engine::Fields& fields, std::string_view key, T& value) {
    if (fields.IsReading() || !value.empty()) fields(key, value);
}

/// A list of shared records, whose readers need not expect a null among them.
template <class T>
void Records(engine::Fields& fields, std::string_view key, std::vector<std::shared_ptr<T>>& records) {
    fields(key, records);
    if (fields.IsReading()) std::erase(records, nullptr);
}

}  // namespace game
