#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "server/room_server_checks.h"
#include "support/sandbox.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A check that holds its first question until `Release`, and keeps the order in which it was asked.
class HeldChecks {
public:
    explicit HeldChecks(RoomTokenChecks::Check answer)
        : _answer(std::move(answer)),
          _checks([this](const std::string& user, const std::string& token) { return Check(user, token); },
                  [this] { Answered(); }) {}

    /// A test that fails before it lets the check go lets it go here, so that the checks' thread ends.
    ~HeldChecks() { Release(); }

    RoomTokenChecks& Checks() { return _checks; }
    void Release() {
        if (!std::exchange(_isReleased, true)) _gate.set_value();
    }

    void WaitUntilHeld() {
        if (_held.get_future().wait_for(Patience) != std::future_status::ready) ADD_FAILURE() << "no check was asked";
    }

    std::vector<RoomTokenChecks::Answer> WaitForAnswers(std::size_t count) {
        std::unique_lock lock(_mutex);
        if (!_changed.wait_for(lock, Patience, [&] { return _answered >= count; })) {
            ADD_FAILURE() << _answered << " of " << count << " answered";
        }
        return _checks.TakeAnswers();
    }

    std::vector<std::string> Asked() {
        const std::scoped_lock lock(_mutex);
        return _asked;
    }

private:
    bool Check(const std::string& user, const std::string& token) {
        {
            const std::scoped_lock lock(_mutex);
            _asked.push_back(user);
            if (_asked.size() > 1) return _answer(user, token);
        }
        _held.set_value();
        _gate.get_future().wait();
        return _answer(user, token);
    }

    void Answered() {
        {
            const std::scoped_lock lock(_mutex);
            ++_answered;
        }
        _changed.notify_all();
    }

    static constexpr std::chrono::seconds Patience{30};

    RoomTokenChecks::Check _answer;
    std::promise<void> _gate, _held;
    bool _isReleased = false;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _asked;
    std::size_t _answered = 0;
    RoomTokenChecks _checks;  // Last, so that its thread ends before the rest goes.
};

TEST(RoomTokenChecks, AdmissionsAreCheckedBeforeThePlayersAlreadyIn) {
    HeldChecks held([](const std::string&, const std::string&) { return true; });
    RoomTokenChecks& checks = held.Checks();
    checks.Ask({1, "first", "t", false});
    held.WaitUntilHeld();
    checks.Ask({2, "in-a", "t", true});
    checks.Ask({3, "in-b", "t", true});
    checks.Ask({4, "newcomer", "t", false});
    held.Release();
    held.WaitForAnswers(4);
    EXPECT_THAT(held.Asked(), ElementsAre("first", "newcomer", "in-a", "in-b"));
}

TEST(RoomTokenChecks, ACheckThatFailsRefusesANewcomerButKeepsAPlayerIn) {
    const support::CapturedLog log;  // Before the checks, whose thread writes to it.
    HeldChecks held([](const std::string& user, const std::string&) -> bool {
        if (user != "honest") throw std::runtime_error("The database is locked");
        return true;
    });
    RoomTokenChecks& checks = held.Checks();
    checks.Ask({1, "honest", "t", false});
    held.WaitUntilHeld();
    checks.Ask({2, "newcomer", "t", false});
    checks.Ask({3, "player", "t", true});
    held.Release();
    EXPECT_THAT(held.WaitForAnswers(3),
                ElementsAre(FieldsAre(1u, false, true, "honest", "t"), FieldsAre(2u, false, false, "newcomer", "t"),
                            FieldsAre(3u, true, true, "player", "t")));
    EXPECT_TRUE(log.Contains("The database is locked"));
}

}  // namespace
}  // namespace server
