/*
 * Redeems a coupon through the backend and hands out what the answer lists. `Check` sends the
 * code, `ReadAnswer` turns the reply into a grant and raises one of the two result events, and
 * `GrantRewards` adds the goods one by one and forces a save. The helpers report bad data by
 * throwing, and `ReadAnswer` turns the exception into the failure message. Ids are resolved to
 * assets in `ProcessReward`, by the reward's type.
 */
#include "online/store/redeemable_coupons_service.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "economy/guid_index.h"
#include "economy/items/item.h"
#include "economy/trading/trader.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/config/database_registry.h"
#include "foundation/enums.h"
#include "foundation/save/saving_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "platform/backend_client.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "ui/framework/rewards_ui.h"

namespace game {
namespace {

using engine::Json;
using Reward = RedeemableCouponsService::Reward;

// Lets ids and errors arrive as other JSON types: the number 7 becomes the text "7".
std::string TextForm(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// A field that is explicitly null is treated like a missing one.
const Json& Field(const Json& reward, const char* name) {
    if (reward[name].IsNull()) throw std::runtime_error(fmt::format("A reward has no {}", name));
    return reward[name];
}

// Takes a number or numeric text, so 25 and "25" both give 25, while the number 2.6 is rounded to
// 3. The comparison rejects a number that does not survive the conversion to int, and control then
// falls through to the throw.
int AmountOf(const Json& value) {
    if (value.IsNumber()) {
        const double rounded = std::nearbyint(value.AsDouble());
        if (rounded == engine::ToInt(rounded)) return engine::ToInt(rounded);
    } else if (value.IsString()) {
        if (const auto amount = engine::TryParse<int>(value.AsString())) return *amount;
    }
    throw std::runtime_error("A reward's amount is not a usable number");
}

/// Throws with the message to show.
Grant ReadRewards(const std::string& coupon, const std::string& result) {
    if (result.empty()) throw std::runtime_error("Empty FunctionResult");
    const Json answer = Json::Parse(result);
    if (!answer.IsObject()) throw std::runtime_error("Cannot parse FunctionResult");
    // Only an explicit false counts as a refusal; an answer without `success` goes on to the check
    // for rewards.
    if (answer["success"] == Json(false)) {
        throw std::runtime_error(answer["error"].IsNull() ? "Unknown error" : TextForm(answer["error"]));
    }
    if (!answer["rewards"].IsArray())
        throw std::runtime_error("Coupon '" + coupon + "' redeemed but no rewards returned");

    Grant rewards;
    for (const Json& entry : answer["rewards"].Items()) {
        if (!entry.IsObject()) continue;
        const Reward reward{TextForm(Field(entry, "id")), TextForm(Field(entry, "type")),
                            AmountOf(Field(entry, "amount"))};
        // A reward that resolves to no asset is left out without failing the others, while a
        // missing field or a bad amount throws and discards the whole list. Entries for the same
        // asset add up: 50 and 25 give 75.
        if (TradableBase* asset = RedeemableCouponsService::ProcessReward(reward)) {
            rewards[asset] += static_cast<float>(reward.amount);
        }
    }
    return rewards;
}

TradableBase* FindEnhancement(const std::string& id) {
    // Two cosmetics used to be enhancements, and old coupons still call them so.
    if (id == "luna-skin") return MtxService::Instance->GetMtxById(id);
    if (id == "wings0") return MtxService::Instance->GetMtxById("icy-wings");
    return DatabaseRegistry::Get<EnhancementDatabase>()->GetByGuid(id);
}

}  // namespace

void RedeemableCouponsService::Check(const std::string& coupon) {
    _backend.RunFunction("RedeemCoupon", Json::Object({{"couponId", coupon}}).Dump(),
                         [this, coupon](const platform::Result<std::string>& result) {
                             if (!result) return OnRedeemFailure.Raise(result.Error().message);
                             ReadAnswer(coupon, *result);
                         });
}

void RedeemableCouponsService::ReadAnswer(const std::string& coupon, const std::string& result) {
    try {
        // The whole answer is read before anything is raised or granted, so a malformed entry
        // leads to the failure event with nothing handed out.
        const Grant rewards = ReadRewards(coupon, result);
        OnRedeemSuccess.Raise();
        GrantRewards(rewards);
    } catch (const std::exception& failure) {
        // The words may be the server's, which says what it likes.
        OnRedeemFailure.Raise(engine::Printable(failure.what(), platform::MaxMessageBytes));
    }
}

// Null means that nothing matches. The currency lookup comes last and parses the id whatever the
// type is, so the type is still tested on the return line; an unknown type ends there as null.
TradableBase* RedeemableCouponsService::ProcessReward(const Reward& reward) {
    engine::Log::Info(fmt::format("Processing {} {} {}", reward.type, reward.id, reward.amount));
    if (reward.type == "item") return ItemsConfig::Instance->GetItemByKey(reward.id);
    if (reward.type == "mtx") return MtxService::Instance->GetMtxById(reward.id);
    if (reward.type == "enhancement") return FindEnhancement(reward.id);
    const auto currency = engine::ParseEnum<CurrencyType>(reward.id);
    return reward.type == "currency" && currency ? &CurrencyService::Instance->GetByEnum(*currency) : nullptr;
}

void RedeemableCouponsService::GrantRewards(const Grant& rewards) {
    // The coupon is used up by now, so one refusal must not cost the player the rest.
    Grant granted;
    for (const auto& [asset, amount] : rewards) {
        // Each asset goes to the trader as a grant of its own, so a refusal touches only that
        // asset, and `granted` collects just what was accepted for the display.
        if (Trader::Add(Grant{{asset, amount}}, true)) {
            granted.Add(asset, amount);
        } else {
            engine::Log::Warning("A coupon's reward was refused: " + asset->GetName());
        }
    }
    if (RewardsUI::Instance) RewardsUI::Instance->Show(granted);
    // The server has used the coupon up, so an ordinary save, which may wait, could lose its rewards for good.
    SavingService::Instance->ForceSave();
}

}  // namespace game
