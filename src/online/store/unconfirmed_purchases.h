#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

/// The transactions whose goods are in the game being played, though the store has not been told yet. A save has no
/// place for them, so the device notes them under the time stamp of each save that holds their goods. That way a game
/// killed between saving and confirming knows not to grant them again, and one that loads any other save does.
class UnconfirmedPurchases {
public:
    void Add(const std::string& transactionId) { _transactions.insert(transactionId); }
    bool Contains(const std::string& transactionId) const { return _transactions.contains(transactionId); }
    const std::set<std::string>& Transactions() const { return _transactions; }

    /// Call it before the save is written.
    void NoteForSave(std::int64_t stamp);
    /// Takes up what was noted for a save that has been loaded.
    void RecallForSave(std::int64_t stamp);
    /// Call it after the store has been told of all.
    void MarkConfirmed();
    /// A delivery can still be on its way when its transaction is confirmed.
    bool WasConfirmed(const std::string& transactionId) const { return _confirmed.contains(transactionId); }

private:
    std::set<std::string> _transactions, _confirmed;
    /// The keys in the preferences that have been written or read.
    std::vector<std::string> _notes;
};

}  // namespace game
