/*
 * A single worker thread takes queued questions in turn, runs the supplied callbacks on each and
 * gathers the results until a caller collects them as one batch. One mutex guards both queues, the
 * answers and the stop flag, and is released while callbacks run.
 */
#include "server/room_server_checks.h"

#include "engine/core/log.h"

namespace server {

// `_thread` is declared last, so Run starts only once the other members are built.
RoomTokenChecks::RoomTokenChecks(Check check, std::function<void()> answered, Open open)
    : _check(std::move(check)), _answered(std::move(answered)), _open(std::move(open)), _thread([this] { Run(); }) {}

RoomTokenChecks::~RoomTokenChecks() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _asked.notify_one();
    // Waits out a check in progress, which may still call `_answered`; questions left in the
    // queues get no answer.
    _thread.join();
}

void RoomTokenChecks::Ask(Question question) {
    {
        const std::scoped_lock lock(_mutex);
        (question.recheck ? _rechecks : _admissions).push_back(std::move(question));
    }
    _asked.notify_one();
}

std::vector<RoomTokenChecks::Answer> RoomTokenChecks::TakeAnswers() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_answers, {});
}

void RoomTokenChecks::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _asked.wait(lock, [this] { return _stopping || !_admissions.empty() || !_rechecks.empty(); });
        if (_stopping) return;
        std::deque<Question>& queue = _admissions.empty() ? _rechecks : _admissions;
        Question question = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        // Stands only if a callback throws; credentials that merely fail to open give false, even
        // on a recheck.
        bool valid = question.recheck;
        try {
            std::optional<Opened> opened = Opened{question.userId, question.token};
            if (!question.sealed.empty()) opened = _open ? _open(question.sealed, question.challenge) : std::nullopt;
            if (opened) {
                question.userId = std::move(opened->userId);
                question.token = std::move(opened->token);
            }
            valid = opened && _check(question.userId, question.token);
        } catch (...) {
            engine::Log::CurrentException();
        }
        lock.lock();
        _answers.push_back({question.serial, question.recheck, valid, question.userId, question.token});
        // Released first because `_answered` would deadlock if it called TakeAnswers or Ask under
        // the lock.
        lock.unlock();
        _answered();
        lock.lock();
    }
}

}  // namespace server
