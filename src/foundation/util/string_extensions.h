#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// The text formats that the screens share.
namespace game::StringExtensions {

/// "999", "1.23K", "12.3M": cut, never rounded.
std::string ToReadableFormat(std::int64_t number);
std::string ToReadableFormat(int number);
std::string ToReadableFormat(double number);
/// "59s", "1m 0s", "1h 1m 1s", "1d 1h 1m".
std::string ToProcessTimeString(float timeInSeconds);
std::string ToProcessTimeString(engine::TimeSpan timeSpan);
/// "1 day 2 hours 1 minute", "3 days 0 minutes": days and hours only when there are some, minutes always.
std::string ToDurationWords(engine::TimeSpan timeSpan);
/// "1 log", "2 logs", "0 logs".
std::string Counted(std::int64_t count, std::string_view unit);
/// "1:01", "62:05".
std::string ToStringCustom(float seconds);
/// "Never", "1 in 4", "2.5 in 1".
std::string ToProbabilityString(double probability);
/// A real-money price, as the home of that ISO currency writes it; "1234.50" where no region pays in it.
std::string ToCurrencyString(double amount, std::string_view currencyCode);
/// "0" for 0. Throws outside 0 to 3999.
std::string ToRomanNumeral(int number);

}  // namespace game::StringExtensions
