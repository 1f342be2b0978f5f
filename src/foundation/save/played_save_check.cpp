#include "foundation/save/played_save_check.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "foundation/save/player_data_model.h"

namespace game {
namespace {

void Require(bool condition, std::string_view where, std::string_view problem) {
    if (!condition) throw engine::JsonError(fmt::format("{}: {}", where, problem));
}

/// A hero that has been played: one that stands beyond the first scene, or the one selected, which was loaded before
/// every save. A hero only created stands in scene "0" with its lists empty.
bool HasBeenPlayed(const PlayerDataModel& model, std::size_t index) {
    return static_cast<int>(index) == model.Heroes.LastSelectedHero ||
           model.Heroes.Heroes[index]->Progress.scene != "0";
}

/// The load of a hero gave them each skill, the points of each skill, each equipment slot and their bag; every save
/// since has written them. Without them the hero would begin anew over what they had.
void EveryPlayedHeroIsWhole(const engine::Json& save, const PlayerDataModel& model) {
    const auto& heroes = model.Heroes.Heroes;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        if (!HasBeenPlayed(model, index)) continue;
        const HeroModel& hero = *heroes[index];
        const std::string where = fmt::format("Heroes.Heroes.{}", index);
        for (const SkillName skill : engine::EnumValues<SkillName>()) {
            Require(std::ranges::find(hero.skillModels, skill, &SkillModel::ESkill) != hero.skillModels.end(),
                    where + ".skillModels",
                    fmt::format("a played hero lacks the record of {}", engine::EnumName(skill)));
        }
        using enum CurrencyType;
        for (const CurrencyType points : {TalentPoint, MiningPoint, WoodcuttingPoint}) {
            Require(std::ranges::find(hero.Currencies, points, &CurrencyData::name) != hero.Currencies.end(),
                    where + ".Currencies",
                    fmt::format("a played hero lacks the record of {}", engine::EnumName(points)));
        }
        for (const EquipmentType slot : engine::EnumValues<EquipmentType>()) {
            Require(hero.equipment.Contains(slot), where + ".equipment",
                    fmt::format("a played hero's equipment lacks the slot {}", engine::EnumName(slot)));
        }
        // Only the selected hero's bag is filled with its slots at the load; another's is left out when it is empty.
        const engine::Json& bag = save["Heroes"]["Heroes"].Items().at(index)["inventory"];
        if (static_cast<int>(index) == model.Heroes.LastSelectedHero)
            Require(bag.IsArray() && !bag.Items().empty(), where + ".inventory", "the selected hero has no bag");
        // A class is taken by learning its talent, and left only by a reset that takes every talent back.
        Require(hero.HeroClass == PlayerClass::Novice || !hero.Enhancements.empty(), where + ".Enhancements",
                "a hero of a class holds no talent");
    }
}

// The account's records that every load fills before any save, and that nothing takes out again: without them the
// next load would begin them anew over what the account had.

/// The first load gives the account its event tickets, and later loads keep the record even when none are left.
void TheAccountHoldsItsEventTickets(const PlayerDataModel& model) {
    const auto& records = model.Currency.Currencies;
    Require(std::ranges::find(records, CurrencyType::EventTicket, &CurrencyData::name) != records.end(),
            "Currency.Currencies", "the account lacks the record of EventTicket");
}

/// The first load marks that it gave those tickets; a mark that the first day is still to come would have the next load
/// give them again, in place of what the player holds.
void TheFirstEventTicketsAreGiven(const PlayerDataModel& model) {
    Require(!model.Events.harvestEventData || !model.Events.harvestEventData->isFirstDay,
            "Events.harvestEventData.isFirstDay", "the first event tickets are marked as still to be given");
}

/// A load gives the stash all its slots, and the file holds each, even empty.
void TheStashHoldsItsSlots(const engine::Json& save) {
    const engine::Json& stash = save["InventoryProfile"]["stash"];
    Require(stash.IsArray() && !stash.Items().empty(), "InventoryProfile.stash", "the stash has no slots");
}

/// A hero puts on only a cosmetic that the account owns, and the account never gives one up: without the record the
/// cosmetic bought would be lost.
void EveryWornCosmeticIsOwned(const PlayerDataModel& model) {
    const auto& owned = model.Purchases.MtxIds;
    for (const auto& hero : model.Heroes.Heroes) {
        for (const std::string& worn : hero->EquippedMtx) {
            Require(std::ranges::find(owned, worn) != owned.end(), "Purchases.MtxIds",
                    fmt::format("the account lacks the cosmetic \"{}\" that a hero wears", worn));
        }
    }
}

}  // namespace

void CheckPlayedSave(const engine::Json& save, const PlayerDataModel& model) {
    EveryPlayedHeroIsWhole(save, model);
    TheAccountHoldsItsEventTickets(model);
    TheFirstEventTicketsAreGiven(model);
    TheStashHoldsItsSlots(save);
    EveryWornCosmeticIsOwned(model);
}

}  // namespace game
