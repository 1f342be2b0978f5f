#include "server/database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/protocol/secrets.h"
#include "server/refusal.h"

namespace server {
namespace {

/// Room for the journal of a few deletions, freed when the disk is full for what must go through even then.
constexpr off_t SpareBytes = 1024 * 1024;
constexpr const char* SpareFile = "server.spare";

// Sessions outlive their account on purpose: "the account is gone" and "not logged in" are different answers.
constexpr const char* Schema = R"sql(
CREATE TABLE accounts(id TEXT PRIMARY KEY, username TEXT, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);
CREATE TABLE devices(hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE INDEX devices_by_account ON devices(account);
CREATE TABLE user_data(account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, key TEXT NOT NULL,
                       value TEXT NOT NULL, PRIMARY KEY(account, key));
CREATE TABLE tokens(hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, subject TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX tokens_by_subject ON tokens(subject, kind);
CREATE INDEX tokens_by_expiry ON tokens(expires);
CREATE TABLE coupons(code TEXT PRIMARY KEY COLLATE NOCASE, rewards TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE redemptions(account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
                         code TEXT NOT NULL COLLATE NOCASE, redeemed INTEGER NOT NULL, PRIMARY KEY(account, code));
CREATE TABLE identities(id TEXT PRIMARY KEY, games_user TEXT UNIQUE);
CREATE TABLE files(identity TEXT NOT NULL REFERENCES identities ON DELETE CASCADE, key TEXT NOT NULL,
                   content TEXT NOT NULL, PRIMARY KEY(identity, key));
CREATE TABLE room_keys(id INTEGER PRIMARY KEY, public_key TEXT NOT NULL, secret_key TEXT NOT NULL);
PRAGMA user_version = 1;
)sql";

/// The networks from which each account has logged in of late, numbered in the order they last did.
constexpr const char* KnownNetworks = R"sql(
CREATE TABLE known_networks(account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, network TEXT NOT NULL,
                            seen INTEGER NOT NULL, PRIMARY KEY(account, network));
PRAGMA user_version = 2;
)sql";

// Reads the connection's last error, so it must be called before anything else uses the
// connection. Want of room is looked for first, and whatever has no type of its own ends as a
// plain runtime_error.
[[noreturn]] void Fail(sqlite3* connection) {
    const std::string message = std::string("Database: ") + sqlite3_errmsg(connection);
    // A full disk often reads as a mere I/O error, which only the system's own error tells apart.
    if (sqlite3_errcode(connection) == SQLITE_FULL) FailToWrite(ENOSPC, message);
    if (const int system = sqlite3_system_errno(connection); system == ENOSPC || system == EFBIG || system == EDQUOT) {
        FailToWrite(system, message);
    }
    // The operator deleted the owner between the request's check of it and its write.
    if (sqlite3_extended_errcode(connection) == SQLITE_CONSTRAINT_FOREIGNKEY) throw MissingOwner(message);
    if (sqlite3_errcode(connection) == SQLITE_BUSY) throw DatabaseBusy(message);
    throw std::runtime_error(message);
}

// Indexes count from 1. SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text
// must live until the statement is done; Rows finishes with it before it returns.
int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // An empty view may have a null pointer, which SQLite would bind as NULL and a NOT NULL column
    // would refuse.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    int column = 0;
    for (std::string& cell : row) {
        // The text is fetched before its size, because fetching may convert the value, a number
        // for instance, and the size must be that of the converted text. NULL gives a null pointer
        // and leaves the cell empty.
        if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            cell.assign(text, text + sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return row;
}

}  // namespace

// The mutex is taken before BEGIN, and is released again if BEGIN throws. IMMEDIATE claims
// SQLite's write lock at once, so no other connection can write between a read in this transaction
// and a write that relies on it.
Database::Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    _database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // commit, or when SQLite has already undone the work itself. The mutex is still held here, as
    // members are destroyed after this body.
    if (sqlite3_get_autocommit(_database._connection) == 0) {
        sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// If COMMIT throws, the destructor rolls back what is still open.
void Database::Transaction::Commit() {
    _database.RunScript("COMMIT");
}

void FailToWrite(int error, const std::string& message) {
    // A file size limit and a quota count as a full disk too. With one code for all three,
    // RunWhateverTheDisk needs a single comparison.
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), message);
    }
    throw std::system_error(error, std::generic_category(), message);
}

Database::Database(const std::filesystem::path& folder, Durability durability, std::uintmax_t reserveBytes,
                   std::chrono::milliseconds busyWait)
    : _folder(folder), _reserveBytes(reserveBytes) {
    // SQLite gives its journal files the permissions of this one.
    const std::filesystem::path file = folder / "server.db";
    // SQLite takes an empty file for a new database, so the file can be made private before SQLite
    // would create it.
    if (!std::filesystem::exists(file) && !platform::AppendToPrivateFile(file, "")) {
        throw std::runtime_error("Cannot create " + file.string());
    }
    try {
        if (sqlite3_open(file.c_str(), &_connection) != SQLITE_OK) Fail(_connection);
        // Set before the statements below, which may have to wait for another process that has the
        // database open.
        sqlite3_busy_timeout(_connection, static_cast<int>(busyWait.count()));
        // In WAL mode FULL syncs the log at each commit. NORMAL leaves that to checkpoints, so a
        // power cut can lose the latest commits but does not corrupt the file.
        RunScript(durability == Durability::PowerLoss ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        // SQLite leaves foreign keys off by default and forgets the setting with the connection.
        // The cascades and MissingOwner depend on it, and it cannot be changed inside a
        // transaction, so it precedes Migrate.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
        Migrate();
        KeepSpareRoom();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        sqlite3_close(_connection);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(_connection);
}

int Database::Run(Sql sql, Parameters parameters) {
    // Held over both calls, so that no other thread's write changes the count in between; Rows
    // locks again, which the recursive mutex allows. The count leaves out rows deleted by cascade,
    // and is meaningful only after an INSERT, UPDATE or DELETE.
    const std::scoped_lock lock(_mutex);
    Rows(sql, parameters);
    return sqlite3_changes(_connection);
}

int Database::RunWhateverTheDisk(Sql sql, Parameters parameters) {
    const std::scoped_lock lock(_mutex);
    try {
        return Run(sql, parameters);
    } catch (const std::system_error& full) {
        std::error_code ignored;
        // Without a spare file to remove there is nothing to gain from a second try, so the first
        // failure goes on to the caller.
        if (full.code() != std::errc::no_space_on_device || !std::filesystem::remove(_folder / SpareFile, ignored)) {
            throw;
        }
        return Run(sql, parameters);
    }
}

std::vector<Database::Row> Database::Rows(Sql sql, Parameters parameters) {
    const std::scoped_lock lock(_mutex);
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement of the text; several at once need RunScript.
    if (sqlite3_prepare_v2(_connection, sql.text, -1, &statement, nullptr) != SQLITE_OK) Fail(_connection);
    // Finalizes on every way out, and before the mutex is released, being declared after the lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (Bind(statement, ++index, parameter) != SQLITE_OK) Fail(_connection);
    }
    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
    // A failure part way throws away the rows read so far.
    if (status != SQLITE_DONE) Fail(_connection);
    return rows;
}

// No row gives nullopt, while a NULL in the first column gives an empty string.
std::optional<std::string> Database::Text(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Rows(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

// With a reserve of 100 MiB, 99 MiB free throws and 101 MiB passes. From 102 MiB a missing spare
// is taken again, which still leaves 1 MiB above the reserve. A reserve of 0 turns all of this
// off.
void Database::RequireRoomToGrow() const {
    if (_reserveBytes == 0) return;
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_folder, error);
    // Where the free space cannot be read, a write that finds no room still says so.
    if (error || space.available >= _reserveBytes) {
        // Taken again once a full disk has had room made on it.
        if (!error && space.available >= _reserveBytes + 2 * SpareBytes) KeepSpareRoom();
        return;
    }
    throw Refusal(ErrorCode::OutOfSpace,
                  "The server is short of disk space, so it takes no new players and no larger saves for now. "
                  "Try again later; your progress is safe on your device.");
}

void Database::KeepSpareRoom() const {
    const std::filesystem::path file = _folder / SpareFile;
    if (std::filesystem::exists(file) || !platform::AppendToPrivateFile(file, "")) return;
    const int descriptor = open(file.c_str(), O_WRONLY);
    // Allocates real blocks; merely setting the file's length could leave it sparse, and deleting
    // it would then free nothing.
    const bool kept = descriptor >= 0 && posix_fallocate(descriptor, 0, SpareBytes) == 0;
    if (descriptor >= 0) close(descriptor);
    // A spare that the disk could not hold whole is no spare; it is taken again when there is room.
    std::error_code ignored;
    if (!kept) std::filesystem::remove(file, ignored);
}

// Takes no lock itself: the caller holds the mutex through a Transaction, or is the constructor,
// whose object no other thread has yet.
void Database::RunScript(const char* script) {
    if (sqlite3_exec(_connection, script, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_connection);
}

void Database::Migrate() {
    // The version is read inside the transaction, so of two processes that open a new file
    // together, the second waits and then finds the work done.
    Transaction transaction(*this);
    auto version = Text("PRAGMA user_version");
    // Each script sets user_version itself, and the steps follow one another: a new file goes from
    // 0 through 1 to 2, one at 1 runs just the second script, and one at 2 is left as it is.
    if (version == "0") {
        RunScript(Schema);
        version = "1";
    }
    if (version == "1") {
        RunScript(KnownNetworks);
    } else if (version != "2") {
        throw std::runtime_error("The database was written by a newer server");
    }
    transaction.Commit();
}

}  // namespace server
