#include "foundation/save/played_save_check.h"

#include <fmt/core.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/resources.h"
#include "engine/core/enum_names.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_model.h"
#include "progression/achievements/achievement.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"

namespace game {
namespace {

void Require(bool condition, std::string_view where, std::string_view problem) {
    if (!condition) throw engine::JsonError(fmt::format("{}: {}", where, problem));
}

/// Whether the hero holds what only play in a scene gives: a class, a scene visited, a quest, a kill. A hero is created
/// with none of them (though a look at it may give it a skill record).
bool HoldsWhatPlayGives(const HeroModel& hero) {
    const ProgressModel& progress = hero.Progress;
    return hero.HeroClass != PlayerClass::Novice || !progress.visitedScenes.empty() || !progress.activeQuests.empty() ||
           !progress.completedQuests.empty() || !progress.killStatistics.empty();
}

/// A hero that has been played: the one selected, which was loaded before every save, one that stands beyond the first
/// scene, or one that holds what play gives. A hero only created stands in scene "0" with its lists empty.
bool HasBeenPlayed(const PlayerDataModel& model, std::size_t index) {
    const HeroModel& hero = *model.Heroes.Heroes[index];
    return static_cast<int>(index) == model.Heroes.LastSelectedHero || hero.Progress.scene != "0" ||
           HoldsWhatPlayGives(hero);
}

/// The story as chains of quests, each handed out when one before it is completed. The chains have been lengthened,
/// and their middles reordered, between releases: what a hero completed need not be the quest right before the one
/// it holds today, but some quest before it is, unless it holds the first of a chain.
class QuestChains {
public:
    explicit QuestChains(const QuestDatabase* quests) : _quests(quests) {
        if (!quests) return;
        for (const QuestConfig* quest : quests->GetAll()) {
            if (quest->nextQuest) _before[quest->nextQuest].push_back(quest);
        }
    }

    /// The first quest held (active or completed) with no completed quest before it in its chain; null when there is
    /// none. Quests that the game no longer knows are passed over.
    const QuestConfig* HeldWithNoneBefore(const ProgressModel& progress) const {
        if (!_quests) return nullptr;
        const std::unordered_set<std::string_view> completed(progress.completedQuests.begin(),
                                                             progress.completedQuests.end());
        const auto held = [&](std::string_view guid) -> const QuestConfig* {
            const QuestConfig* quest = _quests->GetByGuid(guid);
            return quest && !HasOneBefore(*quest, completed) ? quest : nullptr;
        };
        for (const auto& [guid, text] : progress.activeQuests) {
            if (const QuestConfig* quest = held(guid)) return quest;
        }
        for (const std::string& guid : progress.completedQuests) {
            if (const QuestConfig* quest = held(guid)) return quest;
        }
        return nullptr;
    }

private:
    bool HasOneBefore(const QuestConfig& quest, const std::unordered_set<std::string_view>& completed) const {
        if (!_before.contains(&quest)) return true;  // The first of its chain is handed out on its own.
        // Broken content may close a chain into a loop, so each quest is looked at once.
        std::vector<const QuestConfig*> behind{&quest};
        std::unordered_set<const QuestConfig*> seen{&quest};
        while (!behind.empty()) {
            const auto before = _before.find(behind.back());
            behind.pop_back();
            if (before == _before.end()) continue;
            for (const QuestConfig* forerunner : before->second) {
                if (completed.contains(forerunner->Guid)) return true;
                if (seen.insert(forerunner).second) behind.push_back(forerunner);
            }
        }
        return false;
    }

    const QuestDatabase* _quests;
    std::unordered_map<const QuestConfig*, std::vector<const QuestConfig*>> _before;
};

/// A hero of the save that has been played, and where the save holds them.
struct PlayedHero {
    const HeroModel& hero;
    const engine::Json& json;
    std::string where;
    bool selected;
};

// The load of a hero gave them each skill, the points of each skill, each equipment slot and their bag; every save
// since has written them. Without them the hero would begin anew over what they had.

void HoldsEverySkill(const PlayedHero& played) {
    for (const SkillName skill : engine::EnumValues<SkillName>()) {
        const auto& skills = played.hero.skillModels;
        Require(std::ranges::find(skills, skill, &SkillModel::ESkill) != skills.end(), played.where + ".skillModels",
                fmt::format("a played hero lacks the record of {}", engine::EnumName(skill)));
    }
}

void HoldsThePointsOfEverySkill(const PlayedHero& played) {
    using enum CurrencyType;
    for (const CurrencyType points : {TalentPoint, MiningPoint, WoodcuttingPoint}) {
        const auto& currencies = played.hero.Currencies;
        Require(std::ranges::find(currencies, points, &CurrencyData::name) != currencies.end(),
                played.where + ".Currencies",
                fmt::format("a played hero lacks the record of {}", engine::EnumName(points)));
    }
}

void HoldsEverySlot(const PlayedHero& played) {
    for (const EquipmentType slot : engine::EnumValues<EquipmentType>()) {
        Require(played.hero.equipment.Contains(slot), played.where + ".equipment",
                fmt::format("a played hero's equipment lacks the slot {}", engine::EnumName(slot)));
    }
}

/// Only the selected hero's bag is filled with its slots at the load; another's is left out when it is empty.
void TheSelectedHoldsABag(const PlayedHero& played) {
    const engine::Json& bag = played.json["inventory"];
    Require(!played.selected || (bag.IsArray() && !bag.Items().empty()), played.where + ".inventory",
            "the selected hero has no bag");
}

/// A class is taken by learning its talent, and left only by a reset that takes every talent back.
void AClassHoldsATalent(const PlayedHero& played) {
    Require(played.hero.HeroClass == PlayerClass::Novice || !played.hero.Enhancements.empty(),
            played.where + ".Enhancements", "a hero of a class holds no talent");
}

void QuestsFollowTheStory(const PlayedHero& played, const QuestChains& story) {
    const QuestConfig* quest = story.HeldWithNoneBefore(played.hero.Progress);
    Require(!quest, played.where + ".Progress.completedQuests",
            fmt::format("the hero holds \"{}\" but has completed no quest before it", quest ? quest->Guid : ""));
}

// Another hero than the selected one has stood in its scene: it was selected, its scene loaded and was counted, and
// the first quest was handed out there. The selected hero may still be on its way, as a save converted from the old
// format, or one written by an earlier release before the scene had loaded, shows.

void AnotherHasVisitedAScene(const PlayedHero& played) {
    Require(played.selected || !played.hero.Progress.visitedScenes.empty(), played.where + ".Progress.visitedScenes",
            "a hero who has played has visited no scene");
}

void AnotherHoldsAQuest(const PlayedHero& played) {
    const ProgressModel& progress = played.hero.Progress;
    Require(played.selected || !progress.activeQuests.empty() || !progress.completedQuests.empty(),
            played.where + ".Progress.activeQuests", "a hero who has played holds no quest");
}

void EveryPlayedHeroIsWhole(const engine::Json& save, const PlayerDataModel& model) {
    const QuestChains story(DatabaseRegistry::Get<QuestDatabase>());
    const auto& heroes = model.Heroes.Heroes;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        if (!HasBeenPlayed(model, index)) continue;
        const PlayedHero played{*heroes[index], save["Heroes"]["Heroes"].Items().at(index),
                                fmt::format("Heroes.Heroes.{}", index),
                                static_cast<int>(index) == model.Heroes.LastSelectedHero};
        for (const auto rule : {HoldsEverySkill, HoldsThePointsOfEverySkill, HoldsEverySlot, TheSelectedHoldsABag,
                                AClassHoldsATalent, AnotherHasVisitedAScene, AnotherHoldsAQuest})
            rule(played);
        QuestsFollowTheStory(played, story);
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

/// What the account holds, to look up each thing worn in: a damaged file may hold thousands of each.
template <class T>
std::unordered_set<T> Held(const std::vector<T>& list) {
    return {list.begin(), list.end()};
}

/// A hero puts on only a cosmetic that the account owns, and the account never gives one up: without the record the
/// cosmetic bought would be lost.
void EveryWornCosmeticIsOwned(const PlayerDataModel& model) {
    const auto owned = Held(model.Purchases.MtxIds);
    for (const auto& hero : model.Heroes.Heroes) {
        for (const std::string& worn : hero->EquippedMtx) {
            Require(owned.contains(worn), "Purchases.MtxIds",
                    fmt::format("the account lacks the cosmetic \"{}\" that a hero wears", worn));
        }
    }
}

/// A pet wears only a skin that the account has, and the account never gives one up, even with the pet: without the
/// record the skins that its pets brought would be lost. A skin that the game no longer knows is not judged.
void EveryWornPetSkinIsOwned(const PlayerDataModel& model) {
    const auto* skins = DatabaseRegistry::Get<PetSkinDatabase>();
    if (!skins) return;
    const auto owned = Held(model.Pets.unlockedSkinGuids);
    for (const auto& pet : model.Pets.petSaveData) {
        if (!skins->GetByGuid(pet->skinGuid)) continue;
        Require(owned.contains(pet->skinGuid), "Pets.unlockedSkinGuids",
                fmt::format("the account lacks the skin \"{}\" that its pet {} wears", pet->skinGuid, pet->petName));
    }
}

/// The game's achievements; null where it has none, since content without achievements is no judge of their records.
const AchievementConfig* Achievements() {
    const auto* achievements = engine::Resources::Load<AchievementConfig>("Configs/AchievementConfig");
    return achievements && !achievements->allAchievements.empty() ? achievements : nullptr;
}

/// A tier is passed only by claiming it, and every load sets an achievement at the first tier not claimed: a tier below
/// the current one that is not claimed has lost its claim. A record that the game no longer knows is kept as the
/// release that knew it left it, and is not judged.
void EveryTierPassedIsClaimed(const PlayerDataModel& model, const AchievementConfig* achievements) {
    if (!achievements) return;
    for (const auto& [id, state] : model.Achievement.AchievementStates) {
        if (!achievements->GetAchievementsById(id)) continue;
        const auto claimed = Held(state.claimedTiers);
        // The first tier not claimed comes within one past the claims, however far the current tier is.
        for (int tier = 0; tier < state.currentTier; ++tier) {
            Require(claimed.contains(tier), fmt::format("Achievement.AchievementStates.{}.claimedTiers", id),
                    fmt::format("the tier {} is passed but not claimed", tier));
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
    EveryWornPetSkinIsOwned(model);
    EveryTierPassedIsClaimed(model, Achievements());
}

}  // namespace game
