#include "server/coupons.h"

#include <limits>
#include <stdexcept>

namespace server {
namespace {

using engine::Json;

Json Refused(const char* reason) {
    return Json::Object({{"success", false}, {"error", reason}});
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

void Check(const Coupon& coupon) {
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

}  // namespace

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
    Check(coupon);
    const std::int64_t expires = coupon.expires ? static_cast<std::int64_t>(coupon.expires->ToUnixSeconds())
                                                : std::numeric_limits<std::int64_t>::max();
    _database.Run("INSERT OR REPLACE INTO coupons VALUES(?, ?, ?)",
                  {Trimmed(coupon.code), engine::ToJson(coupon.rewards).Dump(), expires});
}

Json Coupons::Redeem(std::string_view playerId, std::string_view code) {
    code = Trimmed(code);
    const std::int64_t now = _clock();
    const auto found = _database.Rows("SELECT rewards, expires FROM coupons WHERE code = ?", {code});
    if (found.empty()) return Refused("This coupon does not exist.");
    if (std::stoll(found[0][1]) <= now) return Refused("This coupon has expired.");
    // The primary key decides between two attempts at the same moment.
    if (_database.Run("INSERT OR IGNORE INTO redemptions VALUES(?, ?, ?)", {playerId, code, now}) == 0) {
        return Refused("You have already used this coupon.");
    }
    return Json::Object({{"success", true}, {"rewards", Json::Parse(found[0][0])}});
}

}  // namespace server
