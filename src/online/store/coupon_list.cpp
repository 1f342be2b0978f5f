/*
 * Gathers the ids of currencies, items, enhancements and mtx entries from the loaded content and
 * writes them as a JSON object with the fields that `CouponRewards` describes. Each kind is
 * collected in content order first, then sorted and stripped of repeats as it is written, so the
 * order in which assets load does not change the text.
 */
#include "online/store/coupon_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/items/item.h"
#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "foundation/enums.h"
#include "hero/enhancements/enhancement_config.h"
#include "online/store/redeemable_coupons_service.h"
#include "progression/heroes/base_mtx.h"
#include "server/reward_catalogue.h"

namespace game {

std::string CouponRewardsText() {
    std::vector<std::string> currency, item, enhancement, mtx;
    for (const auto& [name, value] : EnumTableOf(CurrencyType{}).Entries()) currency.emplace_back(name);
    for (const Item* found : engine::Resources::LoadAll<Item>("Items")) item.push_back(found->guid);
    for (const EnhancementConfig* found :
         engine::Resources::Require<EnhancementDatabase>("Databases/EnhancementDatabase").GetAll()) {
        enhancement.push_back(found->enchancementName);
    }
    for (const char* alias : RedeemableCouponsService::EnhancementAliases) enhancement.emplace_back(alias);
    for (const BaseMtx* found : engine::Resources::Require<MtxConfig>("Configs/MtxConfig").mtxList) {
        mtx.push_back(found->mtxId);
    }
    // `server::RewardKinds` supplies the field names by index, so both must keep this order;
    // swapping two entries here would file ids under the wrong kind.
    const std::vector<std::string>* kinds[] = {&currency, &item, &enhancement, &mtx};
    std::string text = "{\n  \"type\": \"CouponRewards\"";
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        std::vector<std::string> ids = *kinds[i];
        std::ranges::sort(ids);
        // `std::unique` drops only neighbouring repeats, hence the sort before it: b, a, b becomes
        // a, b.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        engine::Json list = engine::Json::Array();
        for (std::string& id : ids) list.Push(std::move(id));
        text += fmt::format(",\n  \"{}\": {}", server::RewardKinds[i], list.Dump());
    }
    return text + "\n}\n";
}

}  // namespace game
