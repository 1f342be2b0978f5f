#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"

namespace engine {

/// A thread that runs jobs one after the other and hands each result to the main thread, in a later frame.
class Worker {
public:
    Worker();
    /// Finishes the jobs already given; their results are dropped.
    ~Worker();

    /// `work` runs on the thread, so it owns what it uses and holds no `Object` or `Handle`. `done` gets its result
    /// unless the owner has gone. If `work` throws, that is logged and `done` is not called.
    template <class Work, class Done>
    void Run(const Object* owner, Work work, Done done) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        Post(
            owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable {
                if (*result) done(std::move(**result));
            });
    }

    /// Calls at the start of the next frame, like a job that is already finished. Main thread only.
    static void Later(const Object* owner, std::function<void()> call);
    /// Hands over the finished results. The runtime calls it once a frame.
    static void DeliverResults();
    /// Blocks until no worker has a job left, which lets a run without a window treat every answer as immediate.
    static void WaitUntilAllIdle();

private:
    struct Thread;
    void Post(const Object* owner, std::function<void()> work, std::function<void()> done);

    std::unique_ptr<Thread> _thread;
};

}  // namespace engine
