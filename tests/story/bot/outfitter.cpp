/*
 * Decides which gear the hero wears, crafts and enhances, and carries it out through the window
 * helpers. IsUpgrade is the common yardstick: DressUp applies it to the bag, and Wishes applies it
 * to the products of all recipes. Enhancing and mending follow a fixed cycle in which materials
 * are obtained, the hero goes to a smithing table, and the piece is taken off, worked on and put
 * on again. What is worn is read from the game each time, while the pieces that quests ask for are
 * collected once in the constructor.
 */
#include "story/bot/outfitter.h"

#include "economy/enhancing/enhance_config.h"
#include "economy/enhancing/enhance_station_service.h"
#include "economy/items/equippable_item.h"
#include "economy/production/recipe.h"
#include "story/bot/atlas.h"
#include "story/bot/field.h"
#include "story/bot/hands.h"
#include "story/bot/quest_needs.h"
#include "story/bot/supplies.h"
#include "story/bot/windows.h"
#include "world/characters/townsfolk.h"

namespace story {

using namespace game;
using enum EquipmentType;

namespace {

/// In the order in which they are improved.
constexpr EquipmentType Slots[] = {Weapon1, Chest, Helmet, Legs, Weapon2, Boots, Belt, Ring, Amulet, Pickaxe, Axe};

/// Up to +5 no attempt fails. The bot takes risks once a quest has made it, and greater ones for the last boss.
int LevelToEnhance(EquipmentType slot) {
    // The later quest is tested first, because its higher goals replace those below.
    if (IsDone(QuestsNames::Qa2q8BonfireSacrifices)) return slot == Weapon1 ? 10 : 8;
    return slot == Weapon1 && IsDone(QuestsNames::Q22equipupgradedweapon) ? 8 : 5;
}

/// Its main stat before enhancing, by which the pieces for one slot compare.
float Grade(const Item* item) {
    const auto* gear = dynamic_cast<const UpgradableItem*>(item);
    // Null and items that cannot be upgraded both grade 0, which lets Wishes compare against a
    // best piece that does not exist yet.
    return gear ? gear->primaryStat.BaseValue : 0;
}

}  // namespace

Outfitter::Outfitter(Hands& hands, Field& field, Supplies& supplies, const Atlas& atlas, WeaponType weapon)
    : _hands(hands), _field(field), _supplies(supplies), _atlas(atlas), _weapon(weapon) {
    for (const QuestConfig* quest : StoryQuests()) {
        if (const Item* item = ItemToHold(*quest, weapon)) _questPieces.emplace_back(item, quest);
    }
}

bool Outfitter::IsUpgrade(const Item& item) const {
    const EquippableItem* gear = AsGear(&item);
    if (!gear) return false;
    const Stack worn = Worn(gear->equipmentType);
    // An empty slot takes any gear, even a weapon of another type. Otherwise the grade must be
    // strictly higher, so equal pieces are not swapped back and forth.
    return !worn ||
           (Grade(gear) > Grade(worn->Item) && (gear->equipmentType != Weapon1 || gear->weaponType == _weapon));
}

void Outfitter::DressUp() {
    std::vector<Stack> stacks = Bag();
    // With the best pieces first, a slot is filled once and the weaker ones behind fail the test,
    // which looks at the worn gear anew each time.
    std::ranges::stable_sort(stacks, std::greater(), [](const Stack& stack) { return Grade(stack->Item); });
    for (const Stack& stack : stacks) {
        if (IsUpgrade(*stack->Item)) Equip(_hands, stack);
    }
}

std::vector<const Item*> Outfitter::Wishes() const {
    const auto awaitsQuest = [this](const Item& item) {
        // A piece wanted by a quest that is not done yet is kept off the wishes, so it is not
        // crafted ahead of that quest.
        return std::ranges::any_of(
            _questPieces, [&](const auto& piece) { return piece.first == &item && !IsClaimed(*piece.second); });
    };
    std::vector<const Item*> wishes;
    for (const EquipmentType slot : Slots) {
        const Item* best = nullptr;
        for (const Recipe* recipe : _atlas.Recipes()) {
            const Item& item = ProductOf(*recipe);
            // Leaves at most one wish per slot, the highest grade, and the first recipe among
            // equals. The supply check comes last, for candidates that passed all else.
            if (!IsUpgrade(item) || AsGear(&item)->equipmentType != slot || Grade(&item) <= Grade(best)) continue;
            if (!awaitsQuest(item) && _supplies.IsAvailable(item)) best = &item;
        }
        if (best) wishes.push_back(best);
    }
    return wishes;
}

void Outfitter::CraftNextPiece() {
    const std::vector<const Item*> wishes = Wishes();
    if (wishes.empty()) return;
    // Only the first wish is met. Wearing it changes what counts as an upgrade, so the next call
    // draws up a new list.
    _supplies.Obtain(*wishes.front(), 1);
    DressUp();
}

// Follows the recipes down through their inputs: ore goes into a sword if it goes into the bar
// that the sword needs. An item without a recipe ends the descent, so recipes must not form a
// circle.
bool Outfitter::GoesInto(const Item& part, const Item& product) const {
    const Recipe* recipe = _atlas.RecipeFor(product);
    return recipe && std::ranges::any_of(recipe->inputItems, [&](const Stack& input) {
               return input->Item == &part || GoesInto(part, *input->Item);
           });
}

bool Outfitter::HasUseFor(const Item& item) const {
    for (const EquipmentType slot : Slots) {
        const EnhanceConfig* config = EnhanceStationService::Config(Worn(slot).get());
        if (config && (config->upgradeItem == &item || std::ranges::count(config->repairItems, &item) > 0)) return true;
    }
    return std::ranges::any_of(Wishes(), [&](const Item* wish) { return GoesInto(item, *wish); });
}

void Outfitter::SpendSpareStones() {
    for (const EquipmentType slot : Slots) {
        const Stack worn = Worn(slot);
        const EnhanceConfig* config = EnhanceStationService::Config(worn.get());
        if (!config || !config->upgradeItem || slot == Pickaxe || slot == Axe) continue;
        const Item& stone = *config->upgradeItem;
        // Half of the purse may go on stones.
        const int affordable = _atlas.VendorOf(stone).empty() ? 0 : engine::FloorToInt(Gold() / 2 / stone.cost);
        const int level = LevelToEnhance(slot);
        // Starts only if the stones would suffice with no failed attempt. From +3 to +8 that takes
        // 5, such as 3 held and 2 affordable. A piece already at its level passes too, but
        // EnhanceWorn then does nothing.
        if (Held(stone) + affordable >= level - worn->EnhancementLevel) EnhanceWorn(slot, level);
    }
}

void Outfitter::EnhanceWeapon(int level) {
    // Comes first so that the stones go into the best weapon at hand.
    DressUp();
    EnhanceWorn(Weapon1, level);
}

void Outfitter::EnhanceWorn(EquipmentType slot, int level) {
    // Holding the stack keeps hold of this very piece while its slot is empty.
    const Stack stack = Worn(slot);
    const EnhanceConfig& config = *EnhanceStationService::Config(stack.get());
    // An attempt can use up a stone without raising the level, so the whole cycle repeats with the
    // number still missing.
    while (stack->EnhancementLevel < level) {
        _supplies.Obtain(*config.upgradeItem, level - stack->EnhancementLevel);
        if (stack->Durability < config.durabilityReduction) Mend(stack);
        _field.GoToAny(_atlas.ScenesWith<SmithingTableNpcController>());
        // The piece taken off needs a free slot in the bag.
        if (FreeSlots() == 0) _supplies.ClearBag();
        TakeOff(_hands, slot);
        // Stops early when the stones run out or the piece is too worn for another attempt. The
        // outer loop then restocks or mends.
        while (stack->EnhancementLevel < level && Held(*config.upgradeItem) > 0 &&
               stack->Durability >= config.durabilityReduction) {
            Enhance(_hands, stack);
        }
        // It has to be worn again before the next round, because Mend takes it off by its slot.
        Equip(_hands, stack);
    }
}

void Outfitter::Mend(const Stack& stack) {
    // The first repair item is the one used, so the list must not be empty.
    const Item& kit = *EnhanceStationService::Config(stack.get())->repairItems.front();
    _supplies.Obtain(kit, 1);
    _field.GoToAny(_atlas.ScenesWith<SmithingTableNpcController>());
    TakeOff(_hands, AsGear(stack->Item)->equipmentType);
    // The kit is looked up only now, when it has been obtained and lies in the bag.
    Repair(_hands, stack, FindInBag(kit));
    Equip(_hands, stack);
}

}  // namespace story
