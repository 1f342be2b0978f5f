/*
 * Formats numbers by rounding their decimal digits as text, so that ties fall as a reader expects.
 * `Rounded` does this for all but `Shortest`, and its callers then add groups, a sign or a percent
 * mark, or trim zeros.
 */
#include "engine/core/number_format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine::format {
namespace {

/// Rounds in decimal, so that 0.125 is a tie and 2.675f is too, as they read.
std::string Rounded(Number number, int decimals, int powerOfTen = 0) {
    if (std::isnan(number.value)) return "NaN";
    if (std::isinf(number.value)) return number.value > 0 ? "Infinity" : "-Infinity";

    // Gives exactly `digits` significant digits: 2.675f reads 2.675000e+00, without the binary
    // error further down.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number.value), number.digits - 1);
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, number.digits - 1);
    // Counts the digits before the point, and may be zero or negative. For 0.725 as a percentage
    // it is -1 + 2 + 1 = 2, giving 72.5.
    int whole = std::stoi(scientific.substr(scientific.find('e') + 1)) + powerOfTen + 1;
    // One zero in front takes a carry.
    const int padding = std::max(1, 2 - whole);
    // Leaves at least two digits before the point: 0.05 has `whole` at -1, gets three zeros and
    // reads 00.05.
    digits.insert(0, padding, '0');
    whole += padding;

    const std::size_t kept = whole + decimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    // Ends at the leading zero at the latest: 9.99 to one decimal is 099 with a carry, so 100,
    // shown as 10.0.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    // Finds nothing when all digits rounded to zero. That drops the minus, so -0.04 to one decimal
    // is 0.0, and the erase below still keeps one zero before the point.
    const std::size_t first = digits.find_first_not_of('0');
    const bool negative = number.value < 0 && first != std::string::npos;
    if (decimals > 0) digits.insert(whole, ".");
    digits.erase(0, std::min<std::size_t>(first, whole - 1));
    return negative ? "-" + digits : digits;
}

std::string WithGroups(std::string text) {
    const int start = text.starts_with('-') ? 1 : 0;
    const int end = static_cast<int>(std::min(text.find_first_not_of("-0123456789"), text.size()));
    // Works from the right, so an insertion never shifts the places still to come. Stopping above
    // `start` keeps -123456 from becoming -,123,456.
    for (int at = end - 3; at > start; at -= 3) text.insert(at, ",");
    return text;
}

template <class Real>
std::string ShortestFixed(Real value) {
    char buffer[400];
    return {buffer,
            std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0 : value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string Fixed(Number number, int decimals) {
    return Rounded(number, decimals);
}

std::string Grouped(Number number, int decimals) {
    return WithGroups(Rounded(number, decimals));
}

std::string Trimmed(Number number, int maxDecimals) {
    std::string text = Rounded(number, maxDecimals);
    // Without a point the trailing zeros count: 100 must not become 1.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string Percent(Number fraction, int decimals) {
    // Shifting the point inside `Rounded` avoids the binary error of multiplying by 100.
    return WithGroups(Rounded(fraction, decimals, 2)) + "%";
}

std::string Signed(Number number) {
    const std::string text = Rounded(number, 0);
    return number.value > 0 && text != "0" ? "+" + text : text;
}

std::string General(Number number) {
    return Trimmed(number, 20);
}

std::string Shortest(float value) {
    return ShortestFixed(value);
}

std::string Shortest(double value) {
    return ShortestFixed(value);
}

}  // namespace engine::format
