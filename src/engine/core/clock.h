#pragma once

#include "engine/core/date_time.h"
#include "engine/core/published.h"

namespace engine {

/// The device's clocks. The runtime is given one; game code reads it through the static functions.
class Clock : public Published<Clock> {
public:
    virtual ~Clock() = default;

    static DateTime UtcNow() { return Instance->ReadUtc(); }
    /// Never jumps when the device's date is changed, and counts through suspension.
    static TimeSpan Monotonic() { return Instance->ReadMonotonic(); }
    /// What is added to UTC to get the device's wall time at that instant.
    static TimeSpan UtcOffset(DateTime at) { return Instance->ReadUtcOffset(at); }

    /// Called once a frame with the real time that the frame stands for.
    virtual void Advance(TimeSpan) {}

private:
    virtual DateTime ReadUtc() const = 0;
    virtual TimeSpan ReadMonotonic() const = 0;
    virtual TimeSpan ReadUtcOffset(DateTime at) const = 0;
};

/// The operating system's clocks.
class SystemClock : public Clock {
    DateTime ReadUtc() const override;
    TimeSpan ReadMonotonic() const override;
    TimeSpan ReadUtcOffset(DateTime at) const override;
};

/// A clock that moves only with the frames, or when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start) : utc(start) {}

    void Advance(TimeSpan span) override {
        utc = utc + span;
        monotonic = monotonic + span;
    }

    DateTime utc;
    TimeSpan monotonic;
    TimeSpan utcOffset;

private:
    DateTime ReadUtc() const override { return utc; }
    TimeSpan ReadMonotonic() const override { return monotonic; }
    TimeSpan ReadUtcOffset(DateTime) const override { return utcOffset; }
};

}  // namespace engine
