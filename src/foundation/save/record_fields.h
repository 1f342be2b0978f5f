#pragma once

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace game {

/// Whether the save being read has been played and written by a version whose every writer emits the needed fields.
inline bool IsComplete(const engine::Fields& fields) {
    return fields.IsReading() && fields.Options().complete;
}

/// A field that every writer emits. In a played save every field is needed unless declared otherwise (see
/// `engine::Fields`); this says so where a pre-1.0 save would be read the same.
template <class T>
void Needed(engine::Fields& fields, std::string_view key, T& value) {
    if (IsComplete(fields)) return fields.Required(key, value);
    fields(key, value);
}

/// A number that a played save holds in the range that writers emit, where one outside it is damage. An older save's
/// number is read as it stands.
template <class T>
void PlayedWithin(const engine::Fields& fields, std::string_view key, const T& value, T lowest,
                  T highest = std::numeric_limits<T>::max()) {
    if (!IsComplete(fields) || (value >= lowest && value <= highest)) return;
    engine::JsonError error(fmt::format("{} is outside what a writer emits, {} to {}", value, lowest, highest));
    error.PrependPath(key);
    throw error;
}

/// A number in the range that writers emit. In a played save one outside it is damage, since bounding it would lose
/// what it stood for (a level raised to 1 takes the talents its points paid for); an older save is bounded.
template <class T>
void Within(engine::Fields& fields, std::string_view key, T& value, T lowest,
            T highest = std::numeric_limits<T>::max()) {
    if (!fields.IsReading()) return;
    PlayedWithin(fields, key, value, lowest, highest);
    value = std::clamp(value, lowest, highest);
}

/// A text or list that the file leaves out when it is empty.
template <class T>
void OmitEmpty(engine::Fields& fields, std::string_view key, T& value) {
    if (fields.IsReading() || !value.empty()) fields.Optional(key, value);
}

/// A text that is written only when it holds something, and that every writer has something for.
inline void NeededText(engine::Fields& fields, std::string_view key, std::string& value) {
    if (!IsComplete(fields)) return OmitEmpty(fields, key, value);
    fields.Required(key, value);
    fields.Check(!value.empty(), fmt::format("{}: is empty", key));
}

/// A list of shared records, whose readers need not expect a null among them. No writer puts a null there, so in a
/// played save one stands for a record that is lost.
template <class T>
void Records(engine::Fields& fields, std::string_view key, std::vector<std::shared_ptr<T>>& records) {
    fields(key, records);
    if (!fields.IsReading()) return;
    if (const auto null = std::ranges::find(records, nullptr); IsComplete(fields) && null != records.end()) {
        engine::JsonError error("is null");
        error.PrependPath(std::to_string(null - records.begin()));
        error.PrependPath(key);
        throw error;
    }
    std::erase(records, nullptr);
}

/// Slots with nothing after them hold nothing, and a damaged file must not make millions of them.
template <class T>
void DropEmptyTail(engine::Fields& fields, std::vector<std::shared_ptr<T>>& slots) {
    if (!fields.IsReading()) return;
    while (!slots.empty() && !slots.back()) slots.pop_back();
    slots.shrink_to_fit();
}

/// Past the slots of the largest storage, only the stacks are kept, in order, for the storage to take in: a damaged
/// file may pad any hero's storage with millions of empty slots, and only the selected hero's is loaded at once.
template <class T>
void CompactPastSlots(engine::Fields& fields, std::vector<std::shared_ptr<T>>& slots, int mostSlots) {
    if (!fields.IsReading() || std::ssize(slots) <= mostSlots) return;
    const auto tail = std::remove(slots.begin() + mostSlots, slots.end(), nullptr);
    slots.erase(tail, slots.end());
    slots.shrink_to_fit();
}

/// Leaves out the records of a kind that the game does not know, with one warning: nothing plays them, and a damaged
/// file could hold any number.
template <class T, class Key>
void KnownKindsOnly(engine::Fields& fields, std::vector<std::shared_ptr<T>>& records, Key T::*key,
                    std::string_view what) {
    if (!fields.IsReading()) return;
    const auto kinds = engine::EnumValues<Key>();
    const auto unknown = std::erase_if(
        records, [&](const auto& record) { return std::ranges::find(kinds, (*record).*key) == kinds.end(); });
    if (unknown > 0)
        engine::Log::Warning(fmt::format("{} held {} records of no known kind; they are left out", what, unknown));
}

/// Folds a record into the first one of the same kind, with one warning for each kind. Only the first of two would
/// ever be seen, and an older version of the game could write two.
template <class T, class Key, class Fold>
void OneOfEach(engine::Fields& fields, std::vector<std::shared_ptr<T>>& records, Key T::*key, std::string_view what,
               Fold fold) {
    if (!fields.IsReading()) return;
    std::unordered_map<Key, T*> firstOfKind;
    std::map<Key, int> folded;
    std::erase_if(records, [&](const auto& record) {
        const auto [first, isFirst] = firstOfKind.try_emplace((*record).*key, record.get());
        if (isFirst) return false;
        std::invoke(fold, *first->second, *record);
        ++folded[(*record).*key];
        return true;
    });
    for (const auto& [kind, count] : folded) {
        engine::Log::Warning(
            fmt::format("{} holds {} more records of {}; they are taken as one", what, count, engine::EnumName(kind)));
    }
}

/// A number that play never takes below 0.
inline void NotBelowZero(engine::Fields& fields, std::string_view key, int& count) {
    Within(fields, key, count, 0);
}
inline void NotBelowZero(engine::Fields& fields, std::string_view key, float& amount) {
    Within(fields, key, amount, 0.f);
}

/// A number field, declared with the range that writers emit: needed in a played save, and bounded as `Within` says.
template <class T>
void BoundedField(engine::Fields& fields, std::string_view key, T& value, T lowest,
                  T highest = std::numeric_limits<T>::max()) {
    fields(key, value);
    Within(fields, key, value, lowest, highest);
}

/// A count field, declared as one that play never takes below 0.
template <class T>
void CountField(engine::Fields& fields, std::string_view key, T& value) {
    BoundedField(fields, key, value, T{0});
}

/// What a quest's progress is written as: the count that its script keeps, or nothing for a quest without one.
inline bool IsQuestProgress(std::string_view text) {
    const auto count = engine::TryParse<std::int64_t>(text);
    return text.empty() || (count && *count >= 0);
}

/// The progress of each quest held, by its guid. Read as 0, a count lost to a text that is no count would send the
/// hero back to the quest's start.
inline void QuestProgress(engine::Fields& fields, std::string_view key,
                          engine::OrderedMap<std::string, std::string>& quests) {
    Needed(fields, key, quests);
    if (!IsComplete(fields)) return;
    for (const auto& [guid, text] : quests) {
        if (IsQuestProgress(text)) continue;
        engine::JsonError error(fmt::format("\"{}\" is no count that a writer emits", text));
        error.PrependPath(guid);
        error.PrependPath(key);
        throw error;
    }
}

}  // namespace game
