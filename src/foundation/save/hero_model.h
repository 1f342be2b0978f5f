#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "foundation/scene_names.h"

namespace engine {
class Sprite;
}

// The records of one hero. In every save record a field's name is its key in the file, an empty text stands for an
// absent one, and a date is an `int64_t` for `engine::DateTime::FromBinary` in which 0 means never.
namespace game {

class LootDrop;

struct CurrencyData {
    CurrencyType name = CurrencyType::Gold;
    float current = 0;
    /// Gained over the whole game.
    float total = 0;

    bool IsHeroCurrency() const { return game::IsHeroCurrency(name); }
    /// Takes in a second record of the same currency, so that its balance is not lost.
    void Absorb(const CurrencyData& other);
    void Describe(engine::Fields& fields);
};

struct SkillModel {
    float currentXp = 0;
    int currentLevel = 1;
    SkillName ESkill = SkillName::Combat;

    /// Keeps the further of two records of the same skill: experience is not summed, as both count from the start.
    void Absorb(const SkillModel& other);
    void Describe(engine::Fields& fields);
};

struct StatusEffectSerializable {
    std::string uid;
    /// A double, since a float cannot take one frame off a week.
    double duration = 0;
    float value = 0;

    void Describe(engine::Fields& fields);
};

/// Where a hero is and has been, and their quests and kills.
struct ProgressModel {
    std::string scene = scenes::Nowhere;
    std::vector<std::string> visitedScenes;
    engine::OrderedMap<std::string, std::string> activeQuests;
    std::vector<std::string> completedQuests;
    engine::OrderedMap<std::string, int> killStatistics;

    bool HasVisited(std::string_view sceneName) const;
    void Describe(engine::Fields& fields);
};

/// What a hero does while the game is closed.
struct OfflineData {
    std::int64_t lastUpdated = 0;
    std::string action;
    std::string entityUniqueName;
    std::optional<float> GoldPerHour, KillsPerHour;
    SkillName LastSkill = SkillName::Combat;
    std::optional<float> XpPerHour;
    /// Saved by its guid.
    LootDrop* controller = nullptr;

    // These are never saved.
    engine::Sprite* sprite = nullptr;
    std::optional<float> Efficiency, OfflineRate, GuaranteedDropsPerHour;

    void Describe(engine::Fields& fields);
};

struct HeroModel {
    std::string Name;
    float Health = 10;
    float Mana = 10;
    engine::OrderedMap<std::string, int> Enhancements;
    std::vector<std::shared_ptr<CurrencyData>> Currencies;
    PlayerClass HeroClass = PlayerClass::Novice;
    std::vector<std::shared_ptr<SkillModel>> skillModels;
    std::vector<StatusEffectSerializable> activeEffects;
    /// An empty slot may be absent or null.
    engine::OrderedMap<EquipmentType, std::shared_ptr<ItemDetail>> equipment;
    int inventorySlotsOpened = 0;
    std::int64_t inventoryWeightAdded = 0;
    /// Has no slots until the inventory first loads.
    ItemSlots inventory;
    std::vector<std::shared_ptr<ItemDetail>> tempStorage;
    ProgressModel Progress;
    OfflineData OfflineProgress;
    std::vector<std::string> EquippedMtx;
    std::string talentResetVersion = "0.0.0";
    std::int64_t LastVisited = 0;

    /// Adds the skill, at level 1, when the hero lacks it.
    SkillModel& GetSkillModel(SkillName skill);
    void Describe(engine::Fields& fields);
};

/// The hero slots. Hero 0 is the main hero.
struct HeroesModel {
    static constexpr char DefaultName[] = "Gamer";

    int LastSelectedHero = 0;
    int SlotsAvailable = 1;
    std::vector<std::shared_ptr<HeroModel>> Heroes;

    /// Creates the main hero when there is none.
    HeroModel& CurrentHero();
    bool HasHero(int index) const { return index >= 0 && index < static_cast<int>(Heroes.size()); }
    HeroModel& CreateNewHero(std::string name);
    void Describe(engine::Fields& fields);
};

}  // namespace game
