/*
 * Builds the stores on one shared database and keeps a single key pair for the rooms.
 */
#include "server/records.h"

namespace server {

Records::Records(const std::filesystem::path& folder, Durability durability, const Clock& clock, const Limits& limits,
                 std::chrono::milliseconds busyWait)
    : database(folder, durability, limits.diskReserveBytes, busyWait),
      tokens(database, clock),
      accounts(database, tokens, clock, folder / "outbox.tsv", limits),
      coupons(database, clock),
      identities(database, tokens, clock, limits) {}

platform::SealKeys Records::RoomKeys() {
    const auto fresh = platform::SealKeys::Generate();
    // Where row 1 exists already, the fresh pair is ignored, and the read below returns the stored
    // one, so callers agree on the keys.
    database.Run("INSERT OR IGNORE INTO room_keys VALUES(1, ?, ?)", {fresh.publicKey, fresh.secretKey});
    const Database::Row stored = database.Rows("SELECT public_key, secret_key FROM room_keys").at(0);
    return {stored[0], stored[1]};
}

}  // namespace server
