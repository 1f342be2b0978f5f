/*
 * Checks that handles, events, routines, tweens and worker results cope with owners that die or
 * stop halfway. Many tests record what ran in a trace and compare its exact order. The Routines
 * fixture advances frames by hand through its Sandbox, so timed work waits for Step or Wait.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "engine/core/tween.h"
#include "engine/core/worker.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

TEST(Handle, EmptiesThroughAnInterfaceAndThrowsWhenUsed) {
    struct IThing {
        virtual ~IThing() = default;
        int value = 3;
    };
    struct Thing : IThing, Object {};
    auto thing = std::make_unique<Thing>();
    // The handle is made from an interface that is not an Object, yet it notices when the Thing
    // behind it dies. Using it then throws instead of touching freed memory.
    const Handle<IThing> handle = static_cast<IThing*>(thing.get());
    EXPECT_EQ(handle.As<Thing>(), thing.get());
    thing.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->value = 1, std::logic_error);
}

TEST(Event, SurvivesWhatItsHandlersDoToIt) {
    support::CapturedLog log;
    Object first, leaving, late;
    auto dying = std::make_unique<Object>();
    Event<int> event;
    Trace trace;
    event.Subscribe(&first, [&](int depth) {
        trace.push_back("first");
        if (depth > 0) return;
        event.Unsubscribe(&leaving);
        dying.reset();
        event.Subscribe(&late, [&] { trace.push_back("late"); });
        event.Raise(1);
        throw std::runtime_error("boom");
    });
    event.Subscribe(&leaving, [&] { trace.push_back("leaving"); });
    event.Subscribe(dying.get(), [&] { trace.push_back("dying"); });
    event.Subscribe(&first, [&] { trace.push_back("last"); });
    event.Raise(0);
    // The nested Raise(1) runs first, last and late; the outer one then goes on past the logged
    // exception to last. It skips late, which subscribed while it was under way, and leaving and
    // dying, which were gone before their turn.
    EXPECT_THAT(trace, ElementsAre("first", "first", "last", "late", "last"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Event, MayBeDestroyedByItsHandler) {
    Object owner;
    auto event = std::make_unique<Event<>>();
    event->Subscribe(&owner, [&] { event.reset(); });
    event->Subscribe(&owner, [] { FAIL(); });
    event->Raise();
}

TEST(Event, RemovesOneSubscriptionOfAMethodAtATime) {
    struct Counter : Object {
        void Count() { ++count; }
        int count = 0;
    } counter;
    Event<> event;
    event.Subscribe(&counter, &Counter::Count);
    event.Subscribe(&counter, &Counter::Count);
    event.Unsubscribe(&counter, &Counter::Count);
    event.Raise();
    EXPECT_EQ(counter.count, 1);
}

class Routines : public testing::Test {
protected:
    Task<int> Answer(int value) {
        co_await Seconds(0.1f);
        if (value < 0) throw std::runtime_error("no answer");
        co_return value;
    }
    Routine Ask(int value) {
        trace.push_back("asked");
        const int answer = co_await Answer(value);
        trace.push_back(std::to_string(answer));
    }
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        trace.push_back("went on");
    }
    Routine DoThenWait(std::function<void()> action) {
        co_await Do(std::move(action));
        trace.push_back("resumed");
    }

    // Members are destroyed in reverse order, so the owner goes before the sandbox.
    support::Sandbox sandbox;
    support::CapturedLog log;
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    Trace trace;
};

TEST_F(Routines, RunAtOnceNestAndEndAloneOnAnError) {
    owner->StartRoutine(Ask(-1));
    owner->StartRoutine(Ask(7));
    // Four frames fall short of the 0.1 second wait and the fifth completes it. The error in the
    // first routine does not disturb the second.
    sandbox.Step(4);
    EXPECT_THAT(trace, ElementsAre("asked", "asked"));
    sandbox.Step();
    EXPECT_THAT(trace, ElementsAre("asked", "asked", "7"));
    EXPECT_TRUE(log.Contains("no answer"));
}

TEST_F(Routines, StopFromInsideThemselves) {
    RoutineHandle handle;
    // Destroying the owner comes last, because the other ways still start routines on it. Do runs
    // on to its end after the stop, but the routine awaiting it is not resumed.
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { owner->StopAllRoutines(); },
                                          [&] { owner.reset(); }};
    for (const auto& stop : ways) {
        trace.clear();
        handle = owner->StartRoutine(DoThenWait(stop));
        sandbox.Step(3);
        EXPECT_THAT(trace, ElementsAre("went on"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, TweensEndExactlyRepeatWithoutDriftAndFollowTheTimeScale) {
    float value = -1;
    int ticks = 0;
    Tween::Value(
        owner.get(), 0, 10, 1, [&](float v) { value = v; }, Ease::OutCubic, [&] { trace.push_back("done"); });
    Tween::Repeat(owner.get(), 0.03f, 0.03f, [&] { ++ticks; });
    // Stopping the owner's routines leaves its tweens running. At time scale 0 the value goes from
    // -1 to the start value 0 and no further.
    owner->StopAllRoutines();
    Time::SetScale(0);
    sandbox.Wait(1);
    EXPECT_EQ(value, 0);
    Time::SetScale(1);
    sandbox.Wait(3);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(trace, ElementsAre("done"));
    // 3 / 0.03 makes 100. Losing the remainder of a frame at each tick would add up to a lower
    // count.
    EXPECT_NEAR(ticks, 100, 1);
}

TEST_F(Routines, BackgroundResultsArriveInALaterFrameAndOnlyForLivingOwners) {
    Worker worker;
    auto gone = std::make_unique<Object>();
    const auto note = [&](std::string text) { trace.push_back(text); };
    worker.Run(
        owner.get(), [] { return std::string("one"); }, note);
    worker.Run(
        gone.get(), [] { return std::string("lost"); }, note);
    worker.Run(
        owner.get(), [] { return std::string("two"); }, note);
    gone.reset();
    // The work is done at this point, but results are handed over during a frame, so the trace is
    // still empty. The result for gone is dropped.
    Worker::WaitUntilAllIdle();
    EXPECT_TRUE(trace.empty());
    sandbox.Step();
    EXPECT_THAT(trace, ElementsAre("one", "two"));
}

}  // namespace
}  // namespace engine
