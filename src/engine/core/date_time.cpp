/*
 * Does the arithmetic, calendar conversion and text forms of durations and instants, both held as
 * 64-bit tick counts. Calendar work goes through std::chrono, whose days are counted from 1970, so
 * day counts are shifted on the way in and out. Sums use the duration operators, which stop at the
 * ends of their range rather than wrap, and an instant is then clamped to its own range.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

#include "engine/core/maths.h"

namespace engine {
namespace {

constexpr std::int64_t DaysBefore1970 = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;
// The largest tick count of a date, about 3.16e18, is below 2^62, about 4.61e18, which leaves the
// top two bits free for the kind.
constexpr int KindShift = 62;

std::chrono::year_month_day Civil(DateTime date) {
    return std::chrono::sys_days(std::chrono::days(date.ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

// The lower end is minus the maximum, not the type's minimum, so that negating it cannot overflow.
TimeSpan Saturated(bool upwards) {
    return {upwards ? TimeSpan::Max().ticks : -TimeSpan::Max().ticks};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {ToInt64(std::nearbyint(seconds * TicksPerSecond))};
}

std::string TimeSpan::ToClockString(bool padHours) const {
    // The parts of a negative span are zero or negative, so each drops its sign: -90 minutes give
    // "01:30:00".
    return fmt::format("{:0{}}:{:02}:{:02}", std::abs(Hours()), padHours ? 2 : 1, std::abs(Minutes()),
                       std::abs(Seconds()));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both sides have the same sign, so one sign tells which end was
    // passed.
    return __builtin_add_overflow(ticks, other.ticks, &sum.ticks) ? Saturated(other.ticks > 0) : sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    return __builtin_sub_overflow(ticks, other.ticks, &difference.ticks) ? Saturated(other.ticks < 0) : difference;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // A day past the month's end rolls over: 30 February 2026 becomes 2 March.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t seconds = (date.time_since_epoch().count() + DaysBefore1970) * 86400 +
                                 std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    // Clamped while still in seconds, so that the multiplication cannot overflow.
    return {Clamp<std::int64_t>(seconds, 0, MaxTicks / TimeSpan::TicksPerSecond) * TimeSpan::TicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{UnixEpochTicks}.AddSeconds(seconds);
}

DateTime DateTime::FromBinary(std::int64_t stored) {
    return {std::min(stored & ((std::int64_t{1} << KindShift) - 1), MaxTicks)};
}

DateTime::Kind DateTime::KindOf(std::int64_t stored) {
    // Local is 2, which sets the sign bit, so the shift alone would give a negative number instead
    // of the kind.
    return stored < 0 ? Kind::Local : static_cast<Kind>(stored >> KindShift);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string full(text);
    if (full.size() == 10) full += "T00:00:00Z";
    int year, month, day, hour, minute, second;
    if (std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return std::nullopt;
    }
    // Only a real date comes back out as it went in.
    const DateTime date = FromCivil(year, month, day, hour, minute, second);
    return date.ToString() == full ? std::optional(date) : std::nullopt;
}

std::int64_t DateTime::ToBinary(Kind kind) const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | static_cast<std::uint64_t>(kind) << KindShift);
}

double DateTime::ToUnixSeconds() const {
    return (*this - DateTime{UnixEpochTicks}).TotalSeconds();
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::string text;
    while (!pattern.empty()) {
        // A run of one letter is one field, and its length is the width: "yyyy" pads year 7 to
        // "0007", while "MMM" in month 3 takes "Mar" from offset 6.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run); };
        switch (pattern[0]) {
            case 'y': text += padded(Year()); break;
            case 'M': text += run == 3 ? std::string(Months.substr((Month() - 1) * 3, 3)) : padded(Month()); break;
            case 'd': text += padded(Day()); break;
            case 'H': text += padded(Hour()); break;
            case 'm': text += padded(TimeOfDay().Minutes()); break;
            case 's': text += padded(TimeOfDay().Seconds()); break;
            default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {Clamp<std::int64_t>((TimeSpan{ticks} + span).ticks, 0, MaxTicks)};
}

}  // namespace engine
