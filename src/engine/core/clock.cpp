/*
 * Turns the system's clocks into ticks of 100 ns, with the wall clock shifted from its 1970 epoch.
 */
#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/maths.h"

namespace engine {
namespace {

TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Nanoseconds below a full tick are dropped: 1 s and 250 ns give 10,000,002 ticks.
    return {time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100};
}

}  // namespace

DateTime SystemClock::ReadUtc() const {
    return DateTime::FromUnixSeconds(0) + Read(CLOCK_REALTIME);
}

TimeSpan SystemClock::ReadMonotonic() const {
    return Read(CLOCK_BOOTTIME);
}

TimeSpan SystemClock::ReadUtcOffset(DateTime at) const {
    const std::time_t seconds = ToInt64(at.ToUnixSeconds());
    std::tm local{};
    // A failed conversion gives a zero offset.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan{};
}

}  // namespace engine
