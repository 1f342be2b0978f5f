#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "server/clock.h"
#include "server/database.h"

namespace server {

struct CouponReward {
    /// "currency", "item", "enhancement" or "mtx".
    std::string type;
    std::string id;
    int amount = 1;

    void Describe(engine::Fields& fields);
};

struct Coupon {
    /// Matched without regard to case.
    std::string code;
    std::vector<CouponReward> rewards;
    std::optional<engine::DateTime> expires;

    void Describe(engine::Fields& fields);
};

/// Throws `std::invalid_argument` saying what is wrong with a coupon that makes no sense, such as a code that holds a
/// control character, which no player can type and which would act on the operator's terminal when shown.
void CheckCoupon(const Coupon& coupon);
/// The part of that check which looks only at its texts.
void CheckText(const Coupon& coupon);

/// The text as a terminal may show it: each control character, and each byte that is not UTF-8, as "\xNN".
std::string Shown(std::string_view text);

/// Codes that each account can trade for rewards once.
class Coupons {
public:
    Coupons(Database& database, Clock clock);

    /// Replaces a coupon of the same code; who has used it stays on record. Throws for one that makes no sense.
    void Add(const Coupon& coupon);

    /// The result of the function "RedeemCoupon": the rewards, or the reason why there are none.
    engine::Json Redeem(std::string_view playerId, std::string_view code);

private:
    Database& _database;
    Clock _clock;
};

}  // namespace server
