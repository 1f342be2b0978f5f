#pragma once

#include <set>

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

/// Slots with nothing after them hold nothing, and a damaged file must not make millions of them.
template <class T>
void DropEmptyTail(engine::Fields& fields, std::vector<std::shared_ptr<T>>& slots) {
    if (!fields.IsReading()) return;
    while (!slots.empty() && !slots.back()) slots.pop_back();
    slots.shrink_to_fit();
}

/// Rejects a list that holds two records of one kind, since only the first of them would ever be seen.
template <class T, class Key>
void OneOfEach(engine::Fields& fields, const std::vector<std::shared_ptr<T>>& records, Key T::*key,
               std::string_view what) {
    if (!fields.IsReading()) return;
    std::set<Key> seen;
    for (const auto& record : records) fields.Check(seen.insert((*record).*key).second, what);
}

/// A number that play never takes below 0.
inline void NotBelowZero(engine::Fields& fields, int& count) {
    if (fields.IsReading()) count = std::max(count, 0);
}
inline void NotBelowZero(engine::Fields& fields, float& amount) {
    if (fields.IsReading()) amount = std::max(amount, 0.f);
}

}  // namespace game
