/*
 * Formats an amount as a price in the way of the currency's own region, not of the player's. Price
 * normalises the code, HomeOf picks a region that pays in it, and ICU then lays out the number for
 * that region. An empty result means the code is not three characters, no region was found or ICU
 * failed.
 */
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <span>

#include "engine/core/number_format.h"

namespace engine::format {
namespace {

/// Whether that region pays in that currency today.
bool PaysIn(const icu::Locale& region, const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminating null.
    UChar current[4] = {};
    const int32_t length = ucurr_forLocale(region.getName(), current, 4, &status);
    return U_SUCCESS(status) && length == 3 && icu::UnicodeString(current, 3) == icu::UnicodeString(code.c_str());
}

/// The region that a currency belongs to: the one its code starts with, else the first that pays in it.
std::optional<icu::Locale> HomeOf(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    // Likely subtags supply the language: USD gives the region US, and so English as written
    // there. EU is not a country, so the euro is laid out as in Germany.
    icu::Locale home("und", code == "EUR" ? "DE" : code.substr(0, 2).c_str());
    home.addLikelySubtags(status);
    if (U_SUCCESS(status) && PaysIn(home, code)) return home;

    // Reached by codes such as XOF, whose first two letters name no country that pays in it.
    int32_t count = 0;
    const icu::Locale* cultures = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& culture : std::span(cultures, count)) {
        if (*culture.getCountry() && PaysIn(culture, code)) return culture;
    }
    return {};
}

}  // namespace

std::optional<std::string> Price(double amount, std::string_view currencyCode) {
    std::string code(currencyCode);
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (code.size() != 3) return {};
    std::optional<icu::Locale> home = HomeOf(code);
    if (!home) return {};

    UErrorCode status = U_ZERO_ERROR;
    // Keeps the digits 0 to 9 even where the region's own default is another script.
    home->setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createCurrencyInstance(*home, status));
    if (U_FAILURE(status)) return {};
    formatter->setCurrency(icu::UnicodeString::fromUTF8(code).getTerminatedBuffer(), status);
    if (U_FAILURE(status)) return {};

    icu::UnicodeString formatted;
    std::string text;
    return formatter->format(amount, formatted).toUTF8String(text);
}

}  // namespace engine::format
