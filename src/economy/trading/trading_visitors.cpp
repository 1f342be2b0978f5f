/*
 * Carries out each visit by calling the service that holds the goods in question. The spending and
 * affordability visitors round item amounts alike, so a check and the payment after it agree on
 * the count. Acceptance is decided apart from acquisition: several Acquire methods report success
 * without testing for room or state, which is why the matching CanAccept has to be asked first.
 * The prerequisite check stands alone and looks only at enhancement levels.
 */
#include "economy/trading/trading_visitors.h"

#include <algorithm>

#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/market_lot.h"
#include "foundation/save/item_detail.h"
#include "hero/effects/status_effect_service.h"
#include "hero/effects/status_effect_tradable.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/cards/cards_service.h"
#include "progression/heroes/mtx_service.h"

namespace game {

bool SpendableVisitor::Spend(Currency& currency, float amount) {
    return CurrencyService::Instance->Subtract(currency, amount);
}

bool SpendableVisitor::Spend(Item& item, float amount) {
    // A curve may ask for none, which is affordable and so must not fail a purchase halfway.
    const int count = engine::CeilToInt(amount);
    // Fractions round up, so a price of 2.3 takes 3 items.
    return count <= 0 || PlayerInventoryService::Instance->Remove(&item, count);
}

bool CheckAffordabilityVisitor::CanAfford(Currency& currency, float amount) {
    return amount <= CurrencyService::Instance->Get(currency);
}

bool CheckAffordabilityVisitor::CanAfford(Item& item, float amount) {
    // Rounded as in Spend: 2.3 needs 3 items in the inventory, and a price of 0 is affordable with
    // none.
    return PlayerInventoryService::Instance->Count(&item) >= engine::CeilToInt(amount);
}

bool AcquirableVisitor::Acquire(Currency& currency, float amount) {
    return CurrencyService::Instance->Add(currency, amount, true);
}

bool AcquirableVisitor::Acquire(Item& item, float amount) {
    // ForceAdd moves what does not fit to the temporary storage and ignores an amount of zero or
    // less, so this can report success either way.
    PlayerInventoryService::Instance->ForceAdd(std::make_shared<ItemDetail>(&item, engine::CeilToInt(amount)));
    return true;
}

bool AcquirableVisitor::Acquire(DroppableCard& card, float amount) {
    CardsService::Instance->Add(card, amount);
    return true;
}

bool AcquirableVisitor::Acquire(EnhancementConfig& enhancement, float levels) {
    // The service's answer is passed on, so unlike most grants here this one can be refused.
    return EnchancementService::Instance->AddEnhancement(enhancement, engine::CeilToInt(levels));
}

bool AcquirableVisitor::Acquire(SkillName skill, float experience) {
    PlayerSkillsService::Instance->AddExpByName(skill, experience);
    return true;
}

bool AcquirableVisitor::Acquire(StatusEffectTradable& effect, float amount, float duration) {
    // The amount goes into fetching the effect, not into a number of copies: one effect is added,
    // for the given duration.
    StatusEffectService::Instance->AddEffect(StatusEffectStorage::GetEffect(effect.effectUid, amount), duration, false);
    return true;
}

bool AcquirableVisitor::Acquire(BaseMtx& cosmetic) {
    MtxService::Instance->UnlockMtx(cosmetic, true);
    return true;
}

bool AcquirableVisitor::Acquire(AddDailyCardTradable&, int days) {
    DailyGemCardService::Instance->Add(days);
    return true;
}

bool CheckAcceptablityVisitor::CanAccept(Item& item, float amount) {
    const PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    // For a stackable item, one already held or a single free slot is enough, whatever the amount.
    if (item.stackable) return inventory.Count(&item) > 0 || inventory.FreeSlots() > 0;
    // Other items need a free slot apiece. With 2 free, an amount of 2 fits, while 2.5 is refused,
    // just as the 3 items it rounds up to would be.
    return amount <= static_cast<float>(inventory.FreeSlots());
}

bool CheckAcceptablityVisitor::CanAccept(EnhancementConfig& enhancement, float levels) {
    return EnchancementService::Instance->CanAddTiers(enhancement, levels);
}

bool CheckAcceptablityVisitor::CanAccept(AddDailyCardTradable&, int) {
    return DailyGemCardService::Instance->RemainingDuration() <= 0;
}

bool CheckPrerequisitesVisitor::CanBuy(const Lots& prerequisites, const Lots& blockingLots) {
    // Null entries and lots that sell something other than an enhancement yield null here, and so
    // neither hold back a purchase nor block it.
    const auto enhancementOf = [](const MarketLotScriptableObject* lot) {
        return lot ? dynamic_cast<const EnhancementConfig*>(lot->acquiarable) : nullptr;
    };
    const auto isUnfinished = [&](const MarketLotScriptableObject* lot) {
        const EnhancementConfig* enhancement = enhancementOf(lot);
        // With a maximum tier of 5, level 4 still holds the purchase back and level 5 lets it
        // pass.
        return enhancement && EnchancementService::Instance->GetLevel(*enhancement) < enhancement->GetMaxTier();
    };
    const auto isOwned = [&](const MarketLotScriptableObject* lot) {
        const EnhancementConfig* enhancement = enhancementOf(lot);
        // One level is enough to block, even if the enhancement is far from its maximum.
        return enhancement && EnchancementService::Instance->GetLevel(*enhancement) != 0;
    };
    // Every prerequisite must be finished, whereas a single owned blocking lot refuses the
    // purchase. Two empty lists allow it.
    return std::ranges::none_of(prerequisites, isUnfinished) && std::ranges::none_of(blockingLots, isOwned);
}

}  // namespace game
