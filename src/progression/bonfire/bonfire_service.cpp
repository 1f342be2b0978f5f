/*
 * Ties the burner to the loaded save and to the clock. The first load works out the tier and
 * creates the burner; later loads only hand it the new record. From then on Tick burns one step a
 * second and passes the resulting heat to the active bonuses. Until that first load there is no
 * burner, and Tick does nothing.
 */
#include "progression/bonfire/bonfire_service.h"

#include "economy/items/item.h"
#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/contains.h"

namespace game {

BonfireService::BonfireService(PlayerDataStorageService& storage, const BonfireConfig& config)
    : _storage(storage), _config(config) {
    EnchancementService::OnChange.Subscribe(this, [this](const TradableBase* changed) {
        if (Contains(_config.tierEnhancements, changed)) CalculateTier();
    });
    storage.Loaded.Subscribe(this, &BonfireService::Init);
    engine::SignalBus::Instance->Subscribe<HeroChangedSignal>(this, [this] { UpdateBonuses(true); });
}

const std::vector<BonfireBonus*>& BonfireService::Bonuses() const {
    return _config.bonuses;
}

bool BonfireService::Lit() const {
    return _storage.Model().Bonfire.lit;
}

void BonfireService::Init() {
    BonfireBurnerData& record = _storage.Model().Bonfire.burner;
    if (Loaded()) return _burner->SetModel(record);
    CalculateTier();
    _burner.emplace(_config, record);
    // One step right away gives the burner its heat before the bonuses read it. It needs the tier
    // worked out above.
    _burner->Burn(_tier - 1);
    UpdateBonuses(false);
}

void BonfireService::CalculateTier() {
    const auto isOwned = [](const auto* enhancement) {
        return EnchancementService::Instance->GetLevel(*enhancement) > 0;
    };
    // With two of the tier enhancements owned the tier is 3, and Burn gets 2.
    _tier = 1 + static_cast<int>(std::ranges::count_if(_config.tierEnhancements, isOwned));
}

void BonfireService::UpdateBonuses(bool force) {
    _activeBonuses.Update(_config.bonuses, Burner().Heat(), force);
}

void BonfireService::Tick() {
    if (!Loaded()) return;
    _burnTickTimer += engine::Time::Delta();
    if (_burnTickTimer < 1) return;
    // Keeps the remainder: after a frame of 2.5 seconds one step burns now, and the 1.5 left over
    // trigger another on the next frame.
    _burnTickTimer -= 1;
    _burner->Burn(_tier - 1);
    UpdateBonuses(false);
}

bool BonfireService::Fire() {
    Price price;
    // Stacks of the same item add up to one price entry.
    for (const ItemDetail& stack : _config.requiredItems) price[stack.Item] += static_cast<float>(stack.Amount);
    if (!Lit() && Trader::CanSpend(price)) _storage.Model().Bonfire.lit = Trader::Spend(price);
    return Lit();
}

void BonfireService::CalculateCompletedProcess(engine::TimeSpan passed, bool isTimeskip) {
    if (!isTimeskip) Burner().AddProgress(passed, _tier);
}

}  // namespace game
