#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as the player reads them, in one fixed culture. Ties go away from zero, and nothing shows as "-0".
namespace engine::format {

/// A float's or a double's decimal digits, to the precision that its type really has.
class Number {
public:
    Number(float value) : value(value), digits(7) {}
    Number(double value) : value(value), digits(15) {}
    Number(int value) : Number(static_cast<double>(value)) {}
    Number(std::int64_t value) : Number(static_cast<double>(value)) {}

    double value;
    int digits;
};

/// "1234.50"
std::string Fixed(Number number, int decimals);
/// "1,234.50"
std::string Grouped(Number number, int decimals = 0);
/// "1234.5": at most this many decimals.
std::string Trimmed(Number number, int maxDecimals);
/// "72.50%" for 0.725.
std::string Percent(Number fraction, int decimals);
/// "+3", "-3" or "0": rounded to a whole number.
std::string Signed(Number number);
/// "15" for 100 * 0.15f: seven significant digits of a float.
std::string General(Number number);
/// The shortest text that reads back as the same value, never with an exponent.
std::string Shortest(float value);
std::string Shortest(double value);
/// A price in an ISO currency, as that currency's home writes it: "$4.99". Empty for a code that no region pays in.
std::optional<std::string> Price(double amount, std::string_view currencyCode);

}  // namespace engine::format
