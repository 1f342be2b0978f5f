/*
 * Runs jobs on one thread per worker and calls their continuations on the main thread. Post files
 * the continuation under a new id and queues the work. Serve runs the work and puts the id in
 * finishedJobs, from which DeliverResults looks the continuation up. The mutex, the finished ids
 * and the count of unfinished jobs are shared by all workers.
 */
#include "engine/core/worker.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

using JobId = std::uint64_t;

struct Continuation {
    Lifetime owner;
    const Worker* worker;
    std::function<void()> done;
};

// Touched by the main thread only, since continuations hold handles.
std::map<JobId, Continuation> continuations;
// Shared by all workers and by Later, so ids rise in the order of asking, which the sort in
// DeliverResults relies on.
JobId lastJob = 0;

std::mutex mutex;
std::condition_variable allIdle;
std::vector<JobId> finishedJobs;
int unfinishedJobs = 0;

}  // namespace

struct Worker::Thread {
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // An empty queue here means that stopping is set, so jobs still waiting are run before
            // the thread ends.
            if (jobs.empty()) return;
            auto [id, work] = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // The temporary destroys the work, with what it captured, before the lock is taken
            // again and the id is published.
            Guarded(std::exchange(work, nullptr));
            lock.lock();
            finishedJobs.push_back(id);
            if (--unfinishedJobs == 0) allIdle.notify_all();
        }
    }

    std::deque<std::pair<JobId, std::function<void()>>> jobs;
    std::condition_variable wake;
    bool stopping = false;
    // Declared last, because Serve starts at once and uses the members above.
    std::thread thread{[this] { Serve(); }};
};

Worker::Worker() = default;

Worker::~Worker() {
    if (!_thread) return;
    {
        const std::lock_guard lock(mutex);
        _thread->stopping = true;
    }
    _thread->wake.notify_one();
    _thread->thread.join();
    // Ids of these jobs may still be in finishedJobs; DeliverResults finds no entry for them and
    // skips them.
    std::erase_if(continuations, [this](const auto& entry) { return entry.second.worker == this; });
}

void Worker::Post(const Object* owner, std::function<void()> work, std::function<void()> done) {
    if (!_thread) _thread = std::make_unique<Thread>();
    continuations[++lastJob] = {Lifetime(owner), this, std::move(done)};
    const std::lock_guard lock(mutex);
    _thread->jobs.emplace_back(lastJob, std::move(work));
    ++unfinishedJobs;
    _thread->wake.notify_one();
}

void Worker::Later(const Object* owner, std::function<void()> call) {
    continuations[++lastJob] = {Lifetime(owner), nullptr, std::move(call)};
    const std::lock_guard lock(mutex);
    finishedJobs.push_back(lastJob);
}

void Worker::DeliverResults() {
    if (continuations.empty()) return;
    std::vector<JobId> finished;
    {
        const std::lock_guard lock(mutex);
        finished.swap(finishedJobs);
    }
    // In the order asked, so that a race between two workers cannot change the game.
    std::sort(finished.begin(), finished.end());
    for (const JobId id : finished) {
        // Taken out of the map before the call, so done may itself add continuations; those wait
        // for a later delivery.
        const auto entry = continuations.extract(id);
        if (entry && entry.mapped().owner.IsAlive()) Guarded(entry.mapped().done);
    }
}

void Worker::WaitUntilAllIdle() {
    std::unique_lock lock(mutex);
    allIdle.wait(lock, [] { return unfinishedJobs == 0; });
}

}  // namespace engine
