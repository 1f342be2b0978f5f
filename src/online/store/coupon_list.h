#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "server/coupons.h"

namespace game {

/// The coupons that the embedded server starts with. The server reads the file itself; as an asset it gets checked.
class CouponList : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override { fields.Required("coupons", coupons); }

    std::vector<server::Coupon> coupons;
};

/// What a coupon may grant, by kind, as the server reads it to refuse a coupon that would grant nothing. The content
/// tools write it from the content as the game loads it.
class CouponRewards : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("currency", currency);
        fields.Required("item", item);
        fields.Required("enhancement", enhancement);
        fields.Required("mtx", mtx);
    }

    std::vector<std::string> currency, item, enhancement, mtx;
};

/// The text of the list of what the loaded content lets a coupon grant, as `RedeemableCouponsService::ProcessReward`
/// resolves a reward, each kind sorted.
std::string CouponRewardsText();

}  // namespace game
