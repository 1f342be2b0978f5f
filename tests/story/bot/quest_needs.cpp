/*
 * Maps quests by name to the item, slot, scene or enemy that they ask for. The four public
 * functions each hold a small table and pass it to one shared lookup, which compares names and
 * answers nothing on a miss. Only the copper weapon quest is worked out apart from the tables,
 * since its item depends on the hero's weapon type. Nothing is stored between calls, so a new
 * quest needs only a row in the right table.
 */
#include "story/bot/quest_needs.h"

#include "economy/items/equippable_item.h"
#include "foundation/quests_names.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_items.h"

namespace story {

using namespace game;
using enum QuestsNames;

namespace {

// Scans the table from the top, so the first row wins if a name is listed twice. T is spelled out
// by the callers, because it cannot be deduced from nested braces.
template <class T>
std::optional<T> LookUp(const QuestConfig& quest, std::initializer_list<std::pair<QuestsNames, T>> table) {
    for (const auto& [name, value] : table) {
        if (name == quest.Name()) return value;
    }
    return std::nullopt;
}

// Every guid in CopperWeapons must belong to a piece of gear, as the result of AsGear is used
// unchecked. A weapon type that none of them has gets the first one.
const char* CopperWeapon(WeaponType weapon) {
    for (const char* guid : quest_items::CopperWeapons) {
        if (AsGear(&ItemWithGuid(guid))->weaponType == weapon) return guid;
    }
    return quest_items::CopperWeapons[0];
}

}  // namespace

Item* ItemToHold(const QuestConfig& quest, WeaponType weapon) {
    using namespace quest_items;
    // Has to be settled before the table, where a row holds one fixed guid whatever the weapon.
    if (quest.Name() == Q13craftcopperweapon) return &ItemWithGuid(CopperWeapon(weapon));
    const auto guid = LookUp<std::string>(quest, {{Q3craftweapon, SharpStick},
                                                  {Q4lootfromslime, SlimeDrop},
                                                  {Q8chopash, AshWood},
                                                  {Q11craftchestarmor, BasicVest},
                                                  {Q5minecopper, CopperOre},
                                                  {Q6smeltcopper, CopperBar},
                                                  {Q7craftcopperboots, CopperBoots},
                                                  {Q21buynecklace, Necklace},
                                                  {Q19craftbronzepickaxe, BronzePickaxe}});
    return guid ? &ItemWithGuid(*guid) : nullptr;
}

std::optional<EquipmentType> SlotToFill(const QuestConfig& quest) {
    using enum EquipmentType;
    return LookUp<EquipmentType>(
        quest, {{Q2equipweapon, Weapon1}, {Q4equiphat, Helmet}, {Q7equipaxe, Axe}, {Q13equippickaxe, Pickaxe}});
}

std::optional<std::string> SceneToReach(const QuestConfig& quest) {
    return LookUp<std::string>(quest, {{Q2reachtown, "1.0"},
                                       {Q6reachslime, "1.3"},
                                       {Q12reachcrabs, "1.4"},
                                       {Q12gotown, "1.0"},
                                       {Q25reachtown2, "2.0"}});
}

std::optional<std::string> EnemyToKill(const QuestConfig& quest) {
    return LookUp<std::string>(quest, {{Q0killboars, "Cards/Fox"},
                                       {Q1killboars, "Cards/Fox"},
                                       {Q9killslime, "Cards/Slime"},
                                       {Q8killpebbles, "Cards/Crab"},
                                       {Q22killrats, "Cards/Rat"}});
}

}  // namespace story
