#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "server/coupons.h"

namespace server {

/// The kinds of reward that a coupon grants.
inline constexpr const char* RewardKinds[] = {"currency", "item", "enhancement", "mtx"};
/// The list of the rewards that the game's content knows, by kind, below the content folder. The game's content tools
/// write it from the content as the game loads it, and check it against that.
inline constexpr const char* RewardListFile = "CouponRewards.json";

/// The rewards that the game's content knows, by kind, as the game resolves a coupon's rewards: a currency by name, an
/// item by key, an enhancement by name and a cosmetic by id. The server refuses a coupon that names anything else,
/// which a player would redeem for nothing.
class RewardCatalogue {
public:
    /// Reads the list of the content's rewards; throws `std::runtime_error` when it cannot.
    static RewardCatalogue FromContent(const std::string& contentFolder);

    /// Empty when the game knows the reward; otherwise what is wrong, naming it.
    std::string ProblemOf(const CouponReward& reward) const;
    /// The ids of one kind, "currency", "item", "enhancement" or "mtx".
    const std::set<std::string>& IdsOf(std::string_view kind) const;

private:
    std::map<std::string, std::set<std::string>, std::less<>> _ids;
};

/// Throws `std::invalid_argument` naming what makes no sense in the coupon, or the first of its rewards that the
/// catalogue does not know.
void CheckRewards(const Coupon& coupon, const RewardCatalogue& catalogue);

}  // namespace server
