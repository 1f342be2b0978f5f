/*
 * Turns the text of a legacy record into today's model: parsing fills one shared model, and each
 * step then moves or rescales one kind of leftover data in it. The steps depend on their order.
 * Equipment is in place before enhancement levels are derived from it, and the version comes last,
 * because its migration works on the gold and talents that earlier steps have converted. The model
 * is then written to JSON and read back, and that reading is what the caller gets.
 */
#include "foundation/save/legacy/legacy_conversion.h"

#include <unordered_map>
#include <unordered_set>

#include "economy/guid_index.h"
#include "economy/items/equippable_item.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/legacy/game_data.h"
#include "foundation/save/version_migration.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

namespace {

/// Old files held gold multiplied by this.
constexpr float GoldScale = 51347;
/// Earlier versions stamped their saves with the device's wall time.
constexpr engine::Version FirstUtcVersion{{0, 135, -1, -1}};

struct TalentId {
    std::string_view guid;
    const char* enhancement;
};

// Matched against the record's own talents only; the tower's list has its own table, and a guid
// that its table lacks is passed over.
constexpr TalentId HeroTalents[] = {
    {"9a472f2f-ce8d-4665-9c73-b4d49ed0af56", "Talent_Tornado"},
    {"036add0d-604e-4623-a76c-efc645b01e61", "Talent_Pdef"},
    {"b7cea669-c6a6-4f4b-acfd-adfeafce5de5", "Talent_Fireball"},
    {"25e0f66d-5b6c-4db8-b9f7-e9fc64c1055c", "Talent_MiningPower"},
    {"e46eaa38-566f-4e99-8e88-a5620eec1822", "Talent_StrBuff"},
    {"c50148ea-0e5a-4d37-b5d1-fbfaa1241756", "Talent_MeleeAoe"},
    {"bfe30d27-f0ff-4611-a727-b33dccba50ea", "Talent_MagicFind"},
    {"318fb1ba-c03f-49b1-8841-2f32419f2b64", "Talent_MeleeSlash"},
    {"13ce3e61-6ccc-4da7-99b8-876da3204047", "Talent_Mana"},
    {"fa845d13-d895-443f-b0fa-56bfac9af1a3", "Talent_HealthRegen"},
    {"fdef63a0-c5d3-487c-9a9d-5e81f3d96ae2", "Talent_Health"},
    {"c3b9be07-56c4-4dba-a3f0-c1a9730e1c53", "Talent_WeaponDamage"},
};
constexpr TalentId TowerTalents[] = {{"6d949485-90a7-4458-9e75-154902bb51cc", "InfinityTower_PercentPAtk"}};

// Uses the newest generation that the file has, even an empty one, and ignores the older ones. The
// dictionary's stacks are taken over as saved; from the other two only the item is taken, and a
// new detail is built for it.
void MigrateEquipment(const GameData& data, HeroModel& hero) {
    if (data.equipmentDictionary) {
        hero.equipment = *data.equipmentDictionary;
    } else if (data.equipment) {
        // Its keys are distinct, as reading made them: a look-up for each would take a damaged file's thousands of
        // them into seconds.
        for (const auto& [slot, guid] : *data.equipment) {
            auto* item = dynamic_cast<EquippableItem*>(ItemsConfig::Instance->GetItemByKey(guid.value_or("")));
            if (item) hero.equipment.AddAbsent(slot, std::make_shared<ItemDetail>(item));
        }
    } else {
        // The first item for a slot wins; a later one of the same type is passed over without a
        // warning.
        for (const auto& stack : data.equipmentItems) {
            auto* item = dynamic_cast<EquippableItem*>(stack->Item);
            if (!item) {
                engine::Log::Warning(fmt::format("Saved item {} is not EquippableItem. Skipping", stack->itemGuid));
            } else if (!hero.equipment.Contains(item->equipmentType)) {
                hero.equipment[item->equipmentType] = std::make_shared<ItemDetail>(item);
            }
        }
    }
}

// Derives the level only where none is saved, so a stack met twice is not changed again. Level 4
// gives 4 / 2.5 = 1.6, so 1, and level 10 gives 4; level 3 stays at 0, although the division alone
// would give 1.
void MigrateEnhancementLevel(const std::shared_ptr<ItemDetail>& stack) {
    if (stack && stack->EnhancementLevel == 0 && stack->Level >= 4) {
        stack->EnhancementLevel = engine::FloorToInt(stack->Level / 2.5);
    }
}

void MigrateEnhancements(GameData& data) {
    auto* database = DatabaseRegistry::Get<EnhancementDatabase>();
    if (!database) return;
    engine::OrderedMap<std::string, int> levels;
    const auto convert = [&](const std::vector<Talent>& talents, std::span<const TalentId> ids) {
        for (const Talent& talent : talents) {
            const auto id = std::ranges::find(ids, talent.talentSystemGuid, &TalentId::guid);
            if (talent.Level > 0 && id != ids.end() && database->GetByGuid(id->enhancement)) {
                levels[id->enhancement] = talent.Level;
            }
        }
    };
    // A later source replaces an earlier one under the same id, even with a lower level. A talent
    // at 3 whose enhancement is also saved at 0 ends at 0, and the last loop then writes nothing
    // for it.
    convert(data.talents, HeroTalents);
    // The exchange empties the tower's list in the model, so its talents are not saved beside the
    // enhancement they became.
    convert(std::exchange(data.model->InfinityTower.talents, {}), TowerTalents);
    for (const auto& [id, level] : data.enhancements) {
        if (const auto* enhancement = database->GetByGuid(id)) levels[id] = std::min(level, enhancement->GetMaxTier());
    }
    for (const auto& [id, level] : levels) {
        if (level > 0) data.model->ProgressProfile.Enhancements[id] = level;
    }
}

void MigratePets(PetsModel& pets, const std::string& activePetName) {
    constexpr int FoundersTier = 5;
    // A damaged file may hold thousands of each, and looking through the skins for every pet would take seconds.
    std::unordered_set<std::string> skins(pets.unlockedSkinGuids.begin(), pets.unlockedSkinGuids.end());
    for (const auto& pet : pets.petSaveData) {
        const auto* database = DatabaseRegistry::Get<PetDatabase>();
        const PetScriptable* definition = database ? database->GetByGuid(pet->petName) : nullptr;
        if (!definition) continue;
        const std::string& skin = definition->defaultSkin->guid;
        if (skins.insert(skin).second) pets.unlockedSkinGuids.push_back(skin);
        // Tier 0 is tested before the default raises it, or a paid pet with a default above 0
        // would not add its slot. With a default of 2, "Beeb" goes from 0 to 5, another pet from 0
        // to 2, and a pet at 3 stays there.
        if (pet->tier == 0) {
            if (pet->petName == "Beeb" || pet->petName == "Golden Piggy") pet->tier = FoundersTier;
            if (definition->paid) ++pets.PetsBoughtSlots;
        }
        pet->tier = std::max(pet->tier, definition->defaultTier);
        // The next line copies the slot, so the active pet must get slot 0 first.
        if (pet->petName == activePetName) pet->petSlot = 0;
        pet->characterId = pet->petSlot;
    }
    std::erase_if(pets.petSaveData, [](const auto& pet) { return !pet->isUnlocked; });
}

/// Two cosmetics were once sold as enhancements.
void MigrateMtx(GameData& data, HeroModel& hero) {
    // A level above 0 stands for ownership: "wings0" at 1 adds "icy-wings", not equipped, unless
    // the list already has it.
    for (const auto& [enhancement, id] : {std::pair("luna-skin", "luna-skin"), std::pair("wings0", "icy-wings")}) {
        if (data.enhancements.GetOr(enhancement) > 0 &&
            std::ranges::count(data.unlockedMtx, id, &MtxSaveData::id) == 0) {
            data.unlockedMtx.push_back({id, false});
        }
    }
    for (const MtxSaveData& cosmetic : data.unlockedMtx) {
        data.model->Purchases.MtxIds.push_back(cosmetic.id);
        if (cosmetic.isEquipped) hero.EquippedMtx.push_back(cosmetic.id);
    }
}

// Scales the balance, the total and the offline rate alike, so that later earnings fit the new
// balance: 102694 becomes 2. It must run just once on a model, since nothing marks the gold as
// scaled.
void MigrateGold(PlayerDataModel& model, OfflineData& offline) {
    for (const auto& currency : model.Currency.Currencies) {
        if (currency->name != CurrencyType::Gold) continue;
        currency->current /= GoldScale;
        currency->total /= GoldScale;
    }
    if (offline.GoldPerHour) *offline.GoldPerHour /= GoldScale;
}

// A stamp of unspecified kind is wall time: 14:00 at an offset of +2 hours is stored as 12:00. The
// offset is asked for the stamp's own date, not for today.
void MigrateTime(std::int64_t& stored) {
    using engine::DateTime;
    const DateTime date = DateTime::FromBinary(stored);
    const bool isWallTime = DateTime::KindOf(stored) == DateTime::Kind::Unspecified;
    stored = (isWallTime ? date - engine::Clock::UtcOffset(date) : date).ToBinary();
}

void MigrateVersion(PlayerDataModel& model) {
    const auto version = VersionMigration::VersionOf(model);
    if (!version) throw engine::JsonError(fmt::format("\"{}\" is no version number", model.Meta.version));
    if (model.Meta.version.empty()) {
        // With the app's version on it, the load would skip the steps that hand gold and talents to the hero.
        VersionMigration::Migrate(model, *version);
        model.Meta.version = engine::Runtime::Instance->AppVersion();
    } else if (*version < FirstUtcVersion && model.Meta.lastUpdated != 0) {
        // Only saves before 0.135 get here, and a stamp of 0 is left alone, as it holds no time to
        // shift.
        MigrateTime(model.Meta.lastUpdated);
    }
}

}  // namespace

std::shared_ptr<PlayerDataModel> ConvertLegacySave(std::string_view text) {
    GameData data = GameData::Parse(text);
    PlayerDataModel& model = *data.model;
    HeroModel& hero = model.Heroes.CurrentHero();

    MigrateEquipment(data, hero);
    for (const auto& [slot, stack] : hero.equipment) MigrateEnhancementLevel(stack);
    std::ranges::for_each(model.InventoryProfile.stash, MigrateEnhancementLevel);
    std::ranges::for_each(hero.inventory, MigrateEnhancementLevel);
    MigrateEnhancements(data);
    MigratePets(model.Pets, data.activePetName);
    MigrateMtx(data, hero);
    MigrateGold(model, hero.OfflineProgress);
    hero.OfflineProgress.LastSkill = SkillName::Combat;
    for (const SkillModel& skill : data.playerSkills) hero.skillModels.push_back(std::make_shared<SkillModel>(skill));
    // Both may hold thousands of records in a damaged file, so the states are not searched for each.
    std::unordered_map<std::string_view, AchievementSaveData*> states;
    // The keys and pointers refer into the model's own states, so no state may be added or removed
    // until the loop below is done. Progress for an id without a state is dropped.
    for (auto& [id, state] : model.Achievement.AchievementStates) states.try_emplace(id, &state);
    for (const auto& [id, progress] : data.achievementProgress) {
        if (const auto state = states.find(id); state != states.end()) state->second->ConditionProgress = progress;
    }
    MigrateVersion(model);
    // What it became must make sense as today's save does, or the start would take it and fail on it later.
    return PlayerDataModel::FromConversion(model.ToJson());
}

}  // namespace game
