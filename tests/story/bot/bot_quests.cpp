// What the bot does about each kind of quest.

#include <fmt/core.h>

#include "economy/items/equippable_item.h"
#include "economy/items/hero_items.h"
#include "economy/loot/loot_drop.h"
#include "economy/shops/shop.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/unlock_trigger_base.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "foundation/game_service.h"
#include "foundation/scene_names.h"
#include "progression/cards/gathering_config.h"
#include "progression/quests/quest_config.h"
#include "story/bot/boss_fight.h"
#include "story/bot/bot.h"
#include "story/bot/quest_needs.h"
#include "story/bot/talents.h"
#include "story/bot/tower.h"
#include "story/bot/windows.h"

namespace story {

using namespace game;

namespace {

constexpr int PotionsForABoss = 3;

// A haunt serves a quest through its own kill triggers or, unless it is a boss, through an entry
// in its loot table that progresses the quest.
bool CountsFor(const Haunt& haunt, QuestsNames quest) {
    const auto counts = [&](const DropChanceItem& entry) {
        return std::ranges::count(entry.drop->questsToProgress, quest) > 0;
    };
    return std::ranges::count(haunt.quests, quest) > 0 ||
           (!haunt.isBoss && std::ranges::any_of(haunt.card->Drop()->lootTable, counts));
}

template <class Predicate>
Stack FindInBagIf(Predicate matches) {
    // Takes the first match in the order of the bag. Callers ask only for what the quest has
    // already given, so finding nothing is an error and not an empty stack.
    for (const Stack& stack : Bag()) {
        if (matches(*stack->Item)) return stack;
    }
    throw std::logic_error("The quest's item is not in the bag");
}

}  // namespace

// Tries the general readings of a quest first: an item to hold, a scene to reach, a slot to fill,
// something to hunt or gather. Only a quest that fits none of them is looked up by name. Each call
// does one stretch of work and returns, finished or not, and Advance calls again while the quest
// is incomplete.
void Bot::Pursue(const QuestConfig& quest) {
    if (const Item* item = ItemToHold(quest, _outfitter.Weapon())) return _supplies.Obtain(*item, quest.goal);
    if (const auto scene = SceneToReach(quest)) return _field.GoTo(*scene);
    if (const auto slot = SlotToFill(quest)) {
        const auto fits = [&](const Item& item) { return AsGear(&item) && AsGear(&item)->equipmentType == slot; };
        return Equip(_hands, FindInBagIf(fits));
    }
    if (PursueInTheField(quest)) return;
    using enum QuestsNames;
    switch (*quest.Name()) {
        case Q1leveluptalent: return SpendPoints(_hands, _class);
        case Q10usetimeskip: return SkipTime();
        case Qa2q1lightthebonfire: return _hearth.Light();
        case Qa2q3levelupash: return _hearth.BuyUpgrade();
        case Qa2q7sacrificeSoul:
        case Qa2q8BonfireSacrifices: return _hearth.Sacrifice();
        case Q9leveluplibrarian:
        case Q23leveluplibrarian: return Study();
        case Q14equipupgradedweapon:
        case Q22equipupgradedweapon: return _outfitter.EnhanceWeapon(quest.goal);
        case Q16towerlevel:
        case Q18towerlevel:
        case Q21towerlevel: return Climb();
        case Q15reachlevel:
        case Q17reachcombatlevel:
        case Q18reachlevel:
        case Q21z2reachlevel:
        case Qa2q5reachcombatlevel:
        // The capture keeps the level held at this call, so training stops after one level, and
        // LookAfterHero can see to the gear before the next stretch.
        case Qa2q9reachcombatlevel: return _field.Train([level = Level()] { return Level() > level; });
        default: throw std::logic_error("The bot does not know what " + quest.QuestName + " asks for");
    }
}

// An enemy that the quest names decides the haunt. Without one, the first haunt that counts for
// the quest is taken, in the order in which a player meets them. False sends Pursue on to the
// quests it knows by name.
bool Bot::PursueInTheField(const QuestConfig& quest) {
    const Haunt* haunt = nullptr;
    if (const auto enemy = EnemyToKill(quest)) {
        haunt = &_atlas.HauntOf(engine::Resources::Require<CollectableCard>(*enemy));
    }
    for (const Haunt& other : _atlas.Haunts()) {
        if (!haunt && CountsFor(other, *quest.Name())) haunt = &other;
    }
    if (!haunt) return false;
    if (haunt->isBoss) {
        Challenge(*haunt);
    } else {
        // The tool comes first, because farming the node depends on it.
        if (haunt->IsNode()) _supplies.ObtainTool(dynamic_cast<const GatheringConfig&>(*haunt->card));
        // A new level ends the farming too, even with the quest unfinished, so that the gear can
        // be renewed in between.
        _field.Farm(*haunt, [&, level = Level()] { return quest.IsCompleted() || Level() > level; });
    }
    return true;
}

// One call takes the bot only as far as the first thing that is lacking: the level after a defeat,
// or the open road. Only when neither is lacking does it stock up, heal and fight.
void Bot::Challenge(const Haunt& boss) {
    if (Level() < _retryAt) return _field.Train([this] { return Level() >= _retryAt; });
    // The first road from the boss's scene towards town ends in the scene next to it, where the
    // hero can wait for the way in to open. The boss's scene must not be the town itself, since
    // that route would be empty.
    const std::string doorstep = _atlas.Route(boss.scene, scenes::Town).front().to;
    if (!_atlas.IsWithinReach(boss.scene)) {
        _field.GoTo(doorstep);
        // Fighting next to the closed portal brings both levels and kills, either of which may be
        // what it asks for. A level gained returns control early.
        return _field.Fight([&, level = Level()] { return _atlas.IsWithinReach(boss.scene) || Level() > level; });
    }
    const bool isLate = HasVisited("1.10");
    _supplies.Obtain(engine::Resources::Require<Item>(isLate ? "Items/GreaterHealthPotion" : "Items/HealthPotion"),
                     PotionsForABoss);
    // The healer is in town.
    if (Health() < 0.9f) _field.GoTo(scenes::Town);
    _field.GoTo(boss.scene);
    // Set before the fight, so that it stays in force when FightBoss is left by an exception.
    // After a defeat at level 12 the bot trains to 13 before it tries again, and a victory clears
    // the mark.
    _retryAt = Level() + 1;
    const double start = Now();
    const float lowest = FightBoss(_hands);
    _retryAt = 0;
    Note(fmt::format("{:10}the {} fell in {:.0f} s, with the hero down to {:.0f} %", "", boss.card->uniqueName,
                     Now() - start, lowest * 100));
}

void Bot::Climb() {
    if (Level() < _retryAt) return _field.Train([this] { return Level() >= _retryAt; });
    // Raised in advance as in Challenge: a floor that is not cleared, or an exception on the way,
    // leaves it standing.
    _retryAt = Level() + 1;
    if (ClimbFloor(_hands, _field, _atlas)) _retryAt = 0;
}

// Prices the lots from the template of the cellar, without going there. The hero sets out for the
// cellar only once the price is in hand.
void Bot::Study() {
    const Shop& library = *Atlas::Layout(scenes::Cellar).GetComponentInChildren<Shop>(true);
    const MarketLot* cheapest = nullptr;
    Price price;
    for (MarketLot lot : library.stockConfig->list) {
        // The lot is a copy, so setting its tier to the count already owned leaves the shop's own
        // list unchanged.
        lot.Tier = lot.OwnedCount();
        const Price next = lot.GetCurrentPrice();
        // Locked lots are skipped, and at equal totals the earlier lot is kept.
        if ((lot.trigger && !lot.trigger->IsUnlocked()) || (cheapest && Total(next) >= Total(price))) continue;
        // The copy ends with this round of the loop, so the pointer must go to the entry in the
        // shop's list, found again by what it sells.
        cheapest = &*std::ranges::find(library.stockConfig->list, lot.acquiarable, &MarketLot::acquiarable);
        price = next;
    }
    _supplies.Obtain(price);
    _field.GoTo(scenes::Cellar);
    BuyFromLibrarian(_hands, *cheapest);
}

// The total of kills is captured at the start, so one more kill ends the training and the
// hourglass is used straight after a fight.
void Bot::SkipTime() {
    // The hourglass goes on with what the hero was doing.
    _field.Train(
        [kills = GameService::Instance->GetAllKills()] { return GameService::Instance->GetAllKills() > kills; });
    Use(_hands, FindInBagIf([](const Item& item) { return dynamic_cast<const TimeskipItem*>(&item); }));
    _hands.Wait(3);
}

}  // namespace story
