#pragma once

#include <string>

#include "economy/trading/tradable_base.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace platform {
class BackendClient;
}

namespace game {

/// Has the backend judge a coupon code, and grants and shows what it is worth.
class RedeemableCouponsService : public engine::Service, public engine::Published<RedeemableCouponsService> {
public:
    struct Reward {
        std::string id;
        std::string type;
        int amount = 0;
    };

    explicit RedeemableCouponsService(platform::BackendClient& backend) : _backend(backend) {}

    /// Raised before the rewards are granted.
    engine::Event<> OnRedeemSuccess;
    /// With the message to show.
    engine::Event<const std::string&> OnRedeemFailure;

    /// Ends in one of the two events, in a later frame.
    void Check(const std::string& coupon);
    /// Takes the JSON result of the server's function.
    void ReadAnswer(const std::string& coupon, const std::string& result);

    /// Null when the game has no such thing.
    static TradableBase* ProcessReward(const Reward& reward);
    /// Two cosmetics used to be enhancements, and old coupons still call them so.
    static constexpr const char* EnhancementAliases[] = {"luna-skin", "wings0"};

private:
    void GrantRewards(const Grant& rewards);

    platform::BackendClient& _backend;
};

}  // namespace game
