#pragma once

#include <fmt/core.h>

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/log.h"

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

/// Folds a record into an earlier one of the same kind, with a warning that names it. Only the first of two would ever
/// be seen, and an older version of the game could write two.
template <class T, class Key, class Fold>
void OneOfEach(engine::Fields& fields, std::vector<std::shared_ptr<T>>& records, Key T::*key, std::string_view what,
               Fold fold) {
    if (!fields.IsReading()) return;
    for (auto first = records.begin(); first != records.end(); ++first) {
        for (auto other = std::next(first); other != records.end();) {
            if ((**other).*key != (**first).*key) {
                ++other;
                continue;
            }
            engine::Log::Warning(fmt::format("{} holds two records of {}; they are taken as one", what,
                                             engine::EnumName((**first).*key)));
            std::invoke(fold, **first, **other);
            other = records.erase(other);
        }
    }
}

/// A number that play never takes below 0.
inline void NotBelowZero(engine::Fields& fields, int& count) {
    if (fields.IsReading()) count = std::max(count, 0);
}
inline void NotBelowZero(engine::Fields& fields, float& amount) {
    if (fields.IsReading()) amount = std::max(amount, 0.f);
}

}  // namespace game
