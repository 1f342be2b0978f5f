#include <unicode/numfmt.h>

#include <memory>

#include "engine/core/number_format.h"

namespace engine::format {

std::string Price(double amount, std::string_view currencyCode) {
    const std::string code(currencyCode);
    const std::string plain = Grouped(amount, 2) + " " + code;
    if (code.size() != 3) return plain;

    // A currency's code starts with its home region's, and the region implies a language.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale home("und", code == "EUR" ? "DE" : code.substr(0, 2).c_str());
    home.addLikelySubtags(status);
    home.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> formatter(icu::NumberFormat::createCurrencyInstance(home, status));
    if (U_FAILURE(status)) return plain;
    formatter->setCurrency(icu::UnicodeString::fromUTF8(code).getTerminatedBuffer(), status);
    if (U_FAILURE(status)) return plain;

    icu::UnicodeString formatted;
    std::string text;
    return formatter->format(amount, formatted).toUTF8String(text);
}

}  // namespace engine::format
