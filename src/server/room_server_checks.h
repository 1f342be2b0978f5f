#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Opens credentials and asks whether room tokens are valid on a thread of its own, so that the relay never waits for
/// the database nor spends its time on the costly part of coming in. Admissions go before rechecks of players in.
class RoomTokenChecks {
public:
    using Check = std::function<bool(const std::string& userId, const std::string& token)>;
    /// The player's id and token from sealed credentials, if they open and answer the challenge.
    struct Opened {
        std::string userId;
        std::string token;
    };
    using Open = std::function<std::optional<Opened>(const std::string& sealed, const std::string& challenge)>;

    struct Question {
        /// The connection's, so that an answer about one that has since ended is not taken for its successor's.
        std::uint64_t serial = 0;
        std::string userId;
        std::string token;
        bool recheck = false;
        /// Credentials as they came, opened here in place of `userId` and `token`.
        std::string sealed;
        std::string challenge;
    };

    struct Answer {
        std::uint64_t serial = 0;
        bool recheck = false;
        /// A fault of the check refuses an admission but keeps a player in.
        bool valid = false;
        /// Whom the question was about, and their token: from the credentials where they were sealed.
        std::string userId;
        std::string token;
    };

    /// `answered` is called on the checking thread after each answer.
    RoomTokenChecks(Check check, std::function<void()> answered, Open open = {});
    ~RoomTokenChecks();
    RoomTokenChecks(const RoomTokenChecks&) = delete;
    RoomTokenChecks& operator=(const RoomTokenChecks&) = delete;

    void Ask(Question question);
    std::vector<Answer> TakeAnswers();

private:
    void Run();

    Check _check;
    std::function<void()> _answered;
    Open _open;
    std::mutex _mutex;
    std::condition_variable _asked;
    std::deque<Question> _admissions, _rechecks;
    std::vector<Answer> _answers;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace server
