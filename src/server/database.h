#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// A write for an owner, such as an account, that was deleted meanwhile.
class MissingOwner : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an acknowledged write survives.
enum class Durability { ProcessCrash, PowerLoss };

/// Thrown when another connection, such as the running server's or an operator's command, held the database for
/// longer than this one waits; nothing of the statement was done.
class DatabaseBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long a connection waits for another's write: a request a few seconds, and an operator's command, which the
/// writes of a busy server can keep waiting far longer than any one of them takes, a minute.
inline constexpr std::chrono::milliseconds RequestWait{5000};
inline constexpr std::chrono::milliseconds CommandWait{60'000};

/// The server's SQLite file, shared by its threads and by the operator's commands. Faults are thrown, a full disk as a
/// `std::system_error` of `std::errc::no_space_on_device`, and a write whose owner is gone as `MissingOwner`.
class Database {
public:
    using Parameter = std::variant<std::string_view, std::int64_t>;
    using Parameters = std::initializer_list<Parameter>;
    /// Every column as text; NULL reads as empty.
    using Row = std::vector<std::string>;

    /// SQL that is known at compile time, so that no input can end up in it.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Holds the database alone until it ends, and undoes its writes unless committed. Does not nest.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& _database;
        std::unique_lock<std::recursive_mutex> _lock;
    };

    /// Opens the database in a folder, creating both as needed, readable by their owner only. `reserveBytes` is the
    /// free space on its disk below which `RequireRoomToGrow` refuses.
    Database(const std::filesystem::path& folder, Durability durability, std::uintmax_t reserveBytes = 0,
             std::chrono::milliseconds busyWait = RequestWait);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Returns the number of rows changed.
    int Run(Sql sql, Parameters parameters = {});
    /// Like `Run`, for a write that must go through whatever the disk, such as ending a session: on a full disk it
    /// gives up the spare room that the database keeps beside itself and tries again.
    int RunWhateverTheDisk(Sql sql, Parameters parameters = {});
    std::vector<Row> Rows(Sql sql, Parameters parameters = {});
    /// The first column of the first row.
    std::optional<std::string> Text(Sql sql, Parameters parameters = {});

    /// Throws a `Refusal` of `OutOfSpace` while the disk holds less than the reserve. Whatever makes the server's
    /// storage grow by more than a little, such as a new player or a larger save, asks this first, so that the rest
    /// keeps room for logins, sessions and saves that take no more than they did.
    void RequireRoomToGrow() const;

private:
    void RunScript(const char* script);
    void Migrate();
    /// Takes the spare room on the disk, if it is not held already and the disk has it.
    void KeepSpareRoom() const;

    std::filesystem::path _folder;
    std::uintmax_t _reserveBytes;
    sqlite3* _connection = nullptr;
    std::recursive_mutex _mutex;
};

/// Throws the failure of a write with the system's error `error`, as a full disk wherever the disk's room was the
/// cause, so that every write refused for want of room is answered alike.
[[noreturn]] void FailToWrite(int error, const std::string& message);

}  // namespace server
