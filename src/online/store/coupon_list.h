#pragma once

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

}  // namespace game
