/*
 * Checks coupons, stores them and trades each for its rewards once per account. Add writes a
 * checked coupon with its rewards as JSON text, and Redeem reads that text back once it has
 * recorded the redemption as a row of its own. The checks and Shown share one UTF-8 decoder,
 * PrintableAt, so what the checks refuse is just what Shown escapes.
 */
#include "server/coupons.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

namespace server {
namespace {

using engine::Json;

Json Refused(const char* reason) {
    return Json::Object({{"success", false}, {"error", reason}});
}

// Add and Redeem both pass the code through here, so a code typed with stray spaces still finds
// its row.
std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// The length of the UTF-8 character at the start of the text, or 0 when it is not one or is a control character.
std::size_t PrintableAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads a byte without asking for the size, so the text must not be empty; both callers loop
    // only while it is not.
    const unsigned char first = byte(0);
    if (first < 0x20 || first == 0x7f) return 0;
    if (first < 0x80) return 1;
    // First bytes from 0x80 to 0xc1 get 0: they are continuation bytes, or could only start an
    // overlong form.
    const std::size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc2 ? 2 : 0;
    if (length == 0 || first > 0xf4 || text.size() < length) return 0;
    // Keeps the payload bits of the first byte, five, four or three of them. For "é", c3 a9, that
    // is 3, and the loop makes it 3 << 6 | 0x29 = 0xe9.
    char32_t point = first & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3f);
    }
    // The smallest code point that needs each length. The bytes e0 80 af decode to 0x2f, below
    // 0x800, and are refused as a longer spelling of "/".
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isControl = point >= 0x80 && point < 0xa0;
    const bool isSurrogate = point >= 0xd800 && point < 0xe000;
    if (point < Least[length] || point > 0x10ffff || isControl || isSurrogate) return 0;
    return length;
}

bool IsPrintable(std::string_view text) {
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length)) {
        if ((length = PrintableAt(text)) == 0) return false;
    }
    return true;
}

void CheckPrintable(const char* what, std::string_view text) {
    if (!IsPrintable(text)) {
        throw std::invalid_argument(
            fmt::format("{} \"{}\" holds a control character or bytes that are not UTF-8, which nobody can type", what,
                        Shown(text)));
    }
}

}  // namespace

void CheckText(const Coupon& coupon) {
    CheckPrintable("The coupon's code", coupon.code);
    for (const CouponReward& reward : coupon.rewards) {
        CheckPrintable("A reward's type", reward.type);
        CheckPrintable("A reward's id", reward.id);
    }
}

void CheckCoupon(const Coupon& coupon) {
    // Must come first: the message about an unknown type below quotes that type unescaped.
    CheckText(coupon);
    if (Trimmed(coupon.code).empty() || coupon.rewards.empty()) {
        throw std::invalid_argument("A coupon needs a code and at least one reward");
    }
    for (const auto& [type, id, amount] : coupon.rewards) {
        if (type != "currency" && type != "item" && type != "enhancement" && type != "mtx") {
            throw std::invalid_argument("A reward's type is currency, item, enhancement or mtx, not \"" + type + '"');
        }
        if (id.empty() || amount < 1) throw std::invalid_argument("A reward needs an id and an amount above 0");
    }
}

std::string Shown(std::string_view text) {
    std::string shown;
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length)) {
        length = PrintableAt(text);
        // Escapes one byte and tries again at the next, so a broken sequence costs no readable
        // text after it.
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            length = 1;
        } else {
            shown += text.substr(0, length);
        }
    }
    return shown;
}

void CouponReward::Describe(engine::Fields& fields) {
    fields.Required("type", type);
    fields.Required("id", id);
    fields("amount", amount);
}

void Coupon::Describe(engine::Fields& fields) {
    fields.Required("code", code);
    fields.Required("rewards", rewards);
    fields("expires", expires);
}

Coupons::Coupons(Database& database, Clock clock) : _database(database), _clock(std::move(clock)) {}

void Coupons::Add(const Coupon& coupon) {
    CheckCoupon(coupon);
    // A coupon without an end gets the largest number, which satisfies the NOT NULL column and
    // spares Redeem a special case.
    const std::int64_t expires = coupon.expires ? static_cast<std::int64_t>(coupon.expires->ToUnixSeconds())
                                                : std::numeric_limits<std::int64_t>::max();
    // Redemptions hold the code without a reference to this table, so replacing the row leaves
    // them alone.
    _database.Run("INSERT OR REPLACE INTO coupons VALUES(?, ?, ?)",
                  {Trimmed(coupon.code), engine::ToJson(coupon.rewards).Dump(), expires});
}

Json Coupons::Redeem(std::string_view playerId, std::string_view code) {
    code = Trimmed(code);
    const std::int64_t now = _clock();
    const auto found = _database.Rows("SELECT rewards, expires FROM coupons WHERE code = ?", {code});
    if (found.empty()) return Refused("This coupon does not exist.");
    // The coupon is already dead in the second named by `expires`.
    if (std::stoll(found[0][1]) <= now) return Refused("This coupon has expired.");
    // The primary key decides between two attempts at the same moment.
    if (_database.Run("INSERT OR IGNORE INTO redemptions VALUES(?, ?, ?)", {playerId, code, now}) == 0) {
        return Refused("You have already used this coupon.");
    }
    return Json::Object({{"success", true}, {"rewards", Json::Parse(found[0][0])}});
}

}  // namespace server
