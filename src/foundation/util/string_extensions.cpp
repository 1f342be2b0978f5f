/*
 * Turns numbers, durations, odds and prices into short display texts. The functions keep no state,
 * and the overloads for other types convert their argument and hand it to one main version.
 */
#include "foundation/util/string_extensions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/number_format.h"

namespace game::StringExtensions {
namespace {

// Keeps four characters, the point among them: 1234567 over 1e6 is 1.234567 and becomes "1.23M".
// From 100 up it cuts at the point instead, so 123456 gives "123K" and not "123.K".
std::string FormatCompactNumber(std::int64_t number, double divisor, char suffix) {
    const double quotient = static_cast<double>(number) / divisor;
    const std::string text = engine::format::Shortest(quotient);
    return text.substr(0, quotient >= 100 ? text.find('.') : 4) + suffix;
}

}  // namespace

std::string ToReadableFormat(std::int64_t number) {
    // The largest unit comes first because the first that fits wins. Negative numbers reach none
    // of them and are written in full.
    constexpr std::pair<double, char> Units[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [divisor, suffix] : Units) {
        if (static_cast<double>(number) >= divisor) return FormatCompactNumber(number, divisor, suffix);
    }
    return std::to_string(number);
}

std::string ToReadableFormat(int number) {
    return ToReadableFormat(std::int64_t{number});
}

std::string ToReadableFormat(double number) {
    return ToReadableFormat(engine::ToInt64(number));
}

std::string ToProcessTimeString(float timeInSeconds) {
    const int total = engine::FloorToInt(timeInSeconds);
    // Each remainder drops the larger units: 3661 seconds leave 1 hour, 61 minutes less that hour,
    // and 1 second. Once there are days, the seconds are left out.
    const int days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60, seconds = total % 60;
    if (days > 0) return fmt::format("{}d {}h {}m", days, hours, minutes);
    if (hours > 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

std::string ToProcessTimeString(engine::TimeSpan timeSpan) {
    return ToProcessTimeString(static_cast<float>(timeSpan.TotalSeconds()));
}

std::string ToDurationWords(engine::TimeSpan timeSpan) {
    std::vector<std::string> parts;
    if (timeSpan.Days() > 0) parts.push_back(Counted(timeSpan.Days(), "day"));
    if (timeSpan.Hours() > 0) parts.push_back(Counted(timeSpan.Hours(), "hour"));
    // Seconds are dropped, so 59 seconds read "0 minutes".
    parts.push_back(Counted(timeSpan.Minutes(), "minute"));
    return fmt::format("{}", fmt::join(parts, " "));
}

std::string Counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

std::string ToStringCustom(float seconds) {
    // Rounding comes before the split, so 59.6 becomes 60 and reads "1:00", never "0:60".
    const int total = engine::RoundToInt(seconds);
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

std::string ToProbabilityString(double probability) {
    // Written as a negation so that NaN also ends here.
    if (!(probability > 0)) return "Never";
    // Rounds up, so the odds never look better than they are: 0.3 gives 3.33 and reads "1 in 4".
    if (probability < 1) return fmt::format("1 in {}", engine::ToInt64(std::ceil(1 / probability)));
    return engine::format::Trimmed(std::nearbyint(probability * 10) / 10, 1) + " in 1";
}

std::string ToCurrencyString(double amount, std::string_view currencyCode) {
    if (currencyCode.empty()) return "Error";
    return engine::format::Price(amount, currencyCode).value_or(engine::format::Fixed(amount, 2));
}

std::string ToRomanNumeral(int number) {
    // Values must stay in falling order, with pairs such as CM as symbols of their own. Taking the
    // largest that fits turns 1994 into M, CM, XC and IV.
    constexpr std::pair<const char*, int> Symbols[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                                                       {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                                                       {"V", 5},    {"IV", 4},   {"I", 1}};
    if (number == 0) return "0";
    if (number < 0 || number > 3999) throw std::out_of_range("Number must be between 1 and 3999");
    std::string text;
    for (const auto& [symbol, value] : Symbols) {
        for (; number >= value; number -= value) text += symbol;
    }
    return text;
}

}  // namespace game::StringExtensions
