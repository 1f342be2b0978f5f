#include "foundation/save/played_save_check.h"

#include <fmt/core.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/resources.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/played.h"
#include "foundation/save/player_data_model.h"
#include "foundation/scene_names.h"
#include "progression/achievements/achievement.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"

namespace game {

/// A hero of the save that has been played, and where the save holds them.
struct PlayedHero {
    HeroModel& hero;
    /// Its record in the text; null where reading left out a hero that was null.
    const engine::Json* json;
    std::string where;
    bool selected;
};

/// The save that the rules judge, and what they found.
class WholeSave {
public:
    WholeSave(const engine::Json& json, PlayerDataModel& model) : json(json), model(model) {}

    /// Tells that the rule is broken at `where`, by `what`: a rule that refuses throws, and one that makes whole notes
    /// it, for its caller to mend it next.
    void Broken(const SaveRule& rule, const std::string& where, const std::string& what = "") {
        const std::string breach =
            fmt::format("{}: {} ({})", where, fmt::format(fmt::runtime(rule.words), what), rule.name);
        if (rule.kind == SaveRuleKind::Refuse) throw engine::JsonError(breach);
        mended.push_back(breach + ", made whole");
    }

    std::vector<PlayedHero> PlayedHeroes() const {
        std::vector<PlayedHero> heroesPlayed;
        const auto& heroes = model.Heroes.Heroes;
        const engine::Json& records = json["Heroes"]["Heroes"];
        for (std::size_t index = 0; index < heroes.size(); ++index) {
            if (!played::Hero(model, index)) continue;
            const bool written = records.IsArray() && index < records.Items().size();
            heroesPlayed.push_back({*heroes[index], written ? &records.Items()[index] : nullptr,
                                    fmt::format("Heroes.Heroes.{}", index),
                                    static_cast<int>(index) == model.Heroes.LastSelectedHero});
        }
        return heroesPlayed;
    }

    const engine::Json& json;
    PlayerDataModel& model;
    std::vector<std::string> mended;
};

namespace {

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

    /// The quests held (active, then completed) with no quest before them in their chains completed, or held still as
    /// a reordered chain may leave it. Quests that the game no longer knows are passed over.
    std::vector<const QuestConfig*> HeldWithNoneBefore(const ProgressModel& progress) const {
        std::vector<const QuestConfig*> held;
        if (!_quests) return held;
        std::unordered_set<std::string_view> reached(progress.completedQuests.begin(), progress.completedQuests.end());
        for (const auto& [guid, text] : progress.activeQuests) reached.insert(guid);
        const auto judge = [&](std::string_view guid) {
            const QuestConfig* quest = _quests->GetByGuid(guid);
            if (quest && !ForerunnerOf(*quest, reached)) held.push_back(quest);
        };
        for (const auto& [guid, text] : progress.activeQuests) judge(guid);
        for (const std::string& guid : progress.completedQuests) judge(guid);
        return held;
    }

    /// Every quest before this one in its chains, the earliest first.
    std::vector<const QuestConfig*> Forerunners(const QuestConfig& quest) const {
        std::vector<const QuestConfig*> forerunners;
        Walk(quest, [&](const QuestConfig& forerunner) {
            forerunners.push_back(&forerunner);
            return false;
        });
        std::ranges::reverse(forerunners);
        return forerunners;
    }

private:
    bool ForerunnerOf(const QuestConfig& quest, const std::unordered_set<std::string_view>& reached) const {
        if (!_before.contains(&quest)) return true;  // The first of its chain is handed out on its own.
        return Walk(quest, [&](const QuestConfig& forerunner) { return reached.contains(forerunner.Guid); });
    }

    /// Visits the quests before this one, the nearest first, until `stop` holds for one; whether it did.
    template <class Stop>
    bool Walk(const QuestConfig& quest, Stop stop) const {
        // Broken content may close a chain into a loop, so each quest is looked at once.
        std::vector<const QuestConfig*> behind{&quest};
        std::unordered_set<const QuestConfig*> seen{&quest};
        for (std::size_t next = 0; next < behind.size(); ++next) {
            const auto before = _before.find(behind[next]);
            if (before == _before.end()) continue;
            for (const QuestConfig* forerunner : before->second) {
                if (!seen.insert(forerunner).second) continue;
                if (stop(*forerunner)) return true;
                behind.push_back(forerunner);
            }
        }
        return false;
    }

    const QuestDatabase* _quests;
    std::unordered_map<const QuestConfig*, std::vector<const QuestConfig*>> _before;
};

/// The game's database of that kind; null without one, or while no content is loaded, where records are not judged by
/// it.
template <class T>
const T* Database() {
    return DatabaseRegistry::Instance ? DatabaseRegistry::Get<T>() : nullptr;
}

/// What the account holds, to look up each thing worn in: a damaged file may hold thousands of each.
template <class T>
std::unordered_set<T> Held(const std::vector<T>& list) {
    return {list.begin(), list.end()};
}

// Rules that make whole. Each breach is one that an older build could leave, and its repair loses nothing.

/// A hero completes a quest before it is handed the next, but the chains' middles were reordered between releases, so
/// an older save may hold a quest with none of the quests now before it completed. The hero is past them: they are
/// marked done, which grants nothing again, and the quest held goes on.
void QuestsFollowTheStory(WholeSave& save, const SaveRule& rule) {
    const std::vector<PlayedHero> heroes = save.PlayedHeroes();
    if (heroes.empty()) return;
    const QuestChains story(Database<QuestDatabase>());
    for (const PlayedHero& played : heroes) {
        ProgressModel& progress = played.hero.Progress;
        // Each mend may reach the quests after it, so the rest are judged again.
        for (std::vector<const QuestConfig*> held; !(held = story.HeldWithNoneBefore(progress)).empty();) {
            const QuestConfig* quest = held.front();
            save.Broken(rule, played.where + ".Progress.completedQuests", quest->Guid);
            // None of them is held, or the quest would have one before it.
            for (const QuestConfig* forerunner : story.Forerunners(*quest))
                progress.completedQuests.push_back(forerunner->Guid);
        }
    }
}

/// A hero other than the selected one has stood in its scene, and an older build may not have counted the visit.
void AnotherHasVisitedItsScene(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        ProgressModel& progress = played.hero.Progress;
        if (played.selected || !progress.visitedScenes.empty() || progress.scene == scenes::Nowhere) continue;
        save.Broken(rule, played.where + ".Progress.visitedScenes", progress.scene);
        progress.visitedScenes.push_back(progress.scene);
    }
}

/// A hero puts on only a cosmetic that the account owns, and the account never gives one up.
void EveryWornCosmeticIsOwned(WholeSave& save, const SaveRule& rule) {
    auto& owned = save.model.Purchases.MtxIds;
    auto held = Held(owned);
    for (const auto& hero : save.model.Heroes.Heroes) {
        for (const std::string& worn : hero->EquippedMtx) {
            if (held.contains(worn)) continue;
            save.Broken(rule, "Purchases.MtxIds", worn);
            owned.push_back(worn);
            held.insert(worn);
        }
    }
}

/// A pet wears only a skin that the account has, and the account never gives one up, even with the pet; an older file
/// may not list a skin that a pet wears. A skin that the game no longer knows is not judged.
void EveryWornPetSkinIsOwned(WholeSave& save, const SaveRule& rule) {
    const auto* skins = save.model.Pets.petSaveData.empty() ? nullptr : Database<PetSkinDatabase>();
    if (!skins) return;
    auto& owned = save.model.Pets.unlockedSkinGuids;
    auto held = Held(owned);
    for (const auto& pet : save.model.Pets.petSaveData) {
        if (held.contains(pet->skinGuid) || !skins->GetByGuid(pet->skinGuid)) continue;
        save.Broken(rule, "Pets.unlockedSkinGuids", pet->skinGuid);
        owned.push_back(pet->skinGuid);
        held.insert(pet->skinGuid);
    }
}

// Rules that refuse. Each breach stands for a record lost, which a repair would begin anew over what the save had.

// The load of a hero gave them each skill, the points of each skill, each equipment slot and their bag; every save
// since has written them. Without them the hero would begin anew over what they had.

void HoldsEverySkill(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        for (const SkillName skill : engine::EnumValues<SkillName>()) {
            const auto& skills = played.hero.skillModels;
            if (std::ranges::find(skills, skill, &SkillModel::ESkill) == skills.end())
                save.Broken(rule, played.where + ".skillModels", std::string(engine::EnumName(skill)));
        }
    }
}

void HoldsThePointsOfEverySkill(WholeSave& save, const SaveRule& rule) {
    using enum CurrencyType;
    for (const PlayedHero& played : save.PlayedHeroes()) {
        for (const CurrencyType points : {TalentPoint, MiningPoint, WoodcuttingPoint}) {
            const auto& currencies = played.hero.Currencies;
            if (std::ranges::find(currencies, points, &CurrencyData::name) == currencies.end())
                save.Broken(rule, played.where + ".Currencies", std::string(engine::EnumName(points)));
        }
    }
}

void HoldsEverySlot(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        for (const EquipmentType slot : engine::EnumValues<EquipmentType>()) {
            if (!played.hero.equipment.Contains(slot))
                save.Broken(rule, played.where + ".equipment", std::string(engine::EnumName(slot)));
        }
    }
}

/// Only the selected hero's bag is filled with its slots at the load; another's is left out when it is empty.
void TheSelectedHoldsABag(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        const engine::Json* bag = played.json ? played.json->Find("inventory") : nullptr;
        if (played.selected && !(bag && bag->IsArray() && !bag->Items().empty()))
            save.Broken(rule, played.where + ".inventory");
    }
}

/// A class is taken by learning its talent, and left only by a reset that takes every talent back.
void AClassHoldsATalent(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        if (played.hero.HeroClass != PlayerClass::Novice && played.hero.Enhancements.empty())
            save.Broken(rule, played.where + ".Enhancements");
    }
}

// Another hero than the selected one has stood in its scene: it was selected, its scene loaded, and the first quest
// was handed out there. The selected hero may still be on its way, as a save converted from the old format, or one
// written by an earlier release before the scene had loaded, shows.

void AnotherHasVisitedAScene(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        if (!played.selected && played.hero.Progress.visitedScenes.empty())
            save.Broken(rule, played.where + ".Progress.visitedScenes");
    }
}

void AnotherHoldsAQuest(WholeSave& save, const SaveRule& rule) {
    for (const PlayedHero& played : save.PlayedHeroes()) {
        const ProgressModel& progress = played.hero.Progress;
        if (!played.selected && progress.activeQuests.empty() && progress.completedQuests.empty())
            save.Broken(rule, played.where + ".Progress.activeQuests");
    }
}

// The account's records that every load fills before any save, and that nothing takes out again: without them the
// next load would begin them anew over what the account had.

/// The first load gives the account its event tickets, and later loads keep the record even when none are left.
void TheAccountHoldsItsEventTickets(WholeSave& save, const SaveRule& rule) {
    const auto& records = save.model.Currency.Currencies;
    if (std::ranges::find(records, CurrencyType::EventTicket, &CurrencyData::name) == records.end())
        save.Broken(rule, "Currency.Currencies");
}

/// The first load marks that it gave those tickets; a mark that the first day is still to come would have the next load
/// give them again, in place of what the player holds.
void TheFirstEventTicketsAreGiven(WholeSave& save, const SaveRule& rule) {
    const auto& harvest = save.model.Events.harvestEventData;
    if (harvest && harvest->isFirstDay) save.Broken(rule, "Events.harvestEventData.isFirstDay");
}

/// A load gives the stash all its slots, and the file holds each, even empty.
void TheStashHoldsItsSlots(WholeSave& save, const SaveRule& rule) {
    const engine::Json& stash = save.json["InventoryProfile"]["stash"];
    if (!stash.IsArray() || stash.Items().empty()) save.Broken(rule, "InventoryProfile.stash");
}

/// The game's achievements; null where it has none, since content without achievements is no judge of their records.
const AchievementConfig* Achievements() {
    const auto* achievements = engine::Resources::Load<AchievementConfig>("Configs/AchievementConfig");
    return achievements && !achievements->allAchievements.empty() ? achievements : nullptr;
}

/// A tier is passed only by claiming it, and every load sets an achievement at the first tier not claimed: a tier below
/// the current one that is not claimed has lost its claim. A record that the game no longer knows is kept as the
/// release that knew it left it, and is not judged.
void EveryTierPassedIsClaimed(WholeSave& save, const SaveRule& rule) {
    const AchievementConfig* achievements = Achievements();
    if (!achievements) return;
    for (const auto& [id, state] : save.model.Achievement.AchievementStates) {
        if (!achievements->GetAchievementsById(id)) continue;
        const auto claimed = Held(state.claimedTiers);
        // The first tier not claimed comes within one past the claims, however far the current tier is.
        for (int tier = 0; tier < state.currentTier; ++tier) {
            if (!claimed.contains(tier))
                save.Broken(rule, fmt::format("Achievement.AchievementStates.{}.claimedTiers", id),
                            std::to_string(tier));
        }
    }
}

using enum SaveRuleKind;

constexpr SaveRule Rules[] = {
    {"QuestsFollowTheStory", MakeWhole, "the hero holds \"{}\" but has completed no quest before it",
     QuestsFollowTheStory},
    {"AnotherHasVisitedItsScene", MakeWhole, "a hero who has played stands in \"{}\" but has visited no scene",
     AnotherHasVisitedItsScene},
    {"EveryWornCosmeticIsOwned", MakeWhole, "the account lacks the cosmetic \"{}\" that a hero wears",
     EveryWornCosmeticIsOwned},
    {"EveryWornPetSkinIsOwned", MakeWhole, "the account lacks the skin \"{}\" that its pet wears",
     EveryWornPetSkinIsOwned},
    {"HoldsEverySkill", Refuse, "a played hero lacks the record of {}", HoldsEverySkill},
    {"HoldsThePointsOfEverySkill", Refuse, "a played hero lacks the record of {}", HoldsThePointsOfEverySkill},
    {"HoldsEverySlot", Refuse, "a played hero's equipment lacks the slot {}", HoldsEverySlot},
    {"TheSelectedHoldsABag", Refuse, "the selected hero has no bag", TheSelectedHoldsABag},
    {"AClassHoldsATalent", Refuse, "a hero of a class holds no talent", AClassHoldsATalent},
    {"AnotherHasVisitedAScene", Refuse, "a hero who has played has visited no scene", AnotherHasVisitedAScene},
    {"AnotherHoldsAQuest", Refuse, "a hero who has played holds no quest", AnotherHoldsAQuest},
    {"TheAccountHoldsItsEventTickets", Refuse, "the account lacks the record of EventTicket",
     TheAccountHoldsItsEventTickets},
    {"TheFirstEventTicketsAreGiven", Refuse, "the first event tickets are marked as still to be given",
     TheFirstEventTicketsAreGiven},
    {"TheStashHoldsItsSlots", Refuse, "the stash has no slots", TheStashHoldsItsSlots},
    {"EveryTierPassedIsClaimed", Refuse, "the tier {} is passed but not claimed", EveryTierPassedIsClaimed},
};

}  // namespace

std::span<const SaveRule> SaveRules() {
    return Rules;
}

std::vector<std::string> JudgeWholeSave(const engine::Json& json, PlayerDataModel& model, bool strict) {
    WholeSave save(json, model);
    for (const SaveRule& rule : Rules) {
        if (strict || rule.kind == SaveRuleKind::MakeWhole) rule.apply(save, rule);
    }
    for (const std::string& mended : save.mended) engine::Log::Warning("The save is mended: " + mended);
    return std::move(save.mended);
}

}  // namespace game
