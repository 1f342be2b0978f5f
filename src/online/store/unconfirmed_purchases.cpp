/*
 * Keeps the set of unconfirmed transaction ids across restarts by writing it to the preferences,
 * one entry per save stamp. NoteForSave writes an entry and RecallForSave reads one back; both
 * remember the key, so that MarkConfirmed can remove it.
 */
#include "online/store/unconfirmed_purchases.h"

#include <sstream>

#include "engine/core/preferences.h"

namespace game {
namespace {

using engine::Preferences;

std::string KeyOf(std::int64_t stamp) {
    return "UnconfirmedPurchases." + std::to_string(stamp);
}

}  // namespace

void UnconfirmedPurchases::NoteForSave(std::int64_t stamp) {
    if (_transactions.empty()) return;
    std::string lines;
    // Ids "a" and "b" become "a\nb\n", which getline in RecallForSave splits into the same two. An
    // id must therefore hold no line break.
    for (const std::string& transaction : _transactions) lines += transaction + '\n';
    Preferences::SetString(_notes.emplace_back(KeyOf(stamp)), lines);
    Preferences::Save();
}

void UnconfirmedPurchases::RecallForSave(std::int64_t stamp) {
    if (!Preferences::Has(KeyOf(stamp))) return;
    std::istringstream lines(Preferences::GetString(_notes.emplace_back(KeyOf(stamp))));
    for (std::string transaction; std::getline(lines, transaction);) Add(transaction);
}

void UnconfirmedPurchases::MarkConfirmed() {
    _confirmed.merge(_transactions);
    for (const std::string& key : _notes) Preferences::Remove(key);
    _notes.clear();
    Preferences::Save();
}

}  // namespace game
