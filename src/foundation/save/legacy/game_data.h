#pragma once

#include "foundation/save/player_data_model.h"

namespace game {

struct MtxSaveData {
    std::string id;
    bool isEquipped = false;

    void Describe(engine::Fields& fields);
};

/// A skill, which the class name embedded in its record tells.
struct LegacySkill : SkillModel {
    void Describe(engine::Fields& fields);
};

/// The flat, single-hero record that earlier versions saved. It is only ever read. Whatever has a place in today's
/// model is read straight into it; the other fields are those that need converting first.
struct GameData {
    /// Throws `engine::JsonError`, also for an embedded class name that no save has.
    static GameData Parse(std::string_view text);
    void Describe(engine::Fields& fields);

    std::shared_ptr<PlayerDataModel> model = std::make_shared<PlayerDataModel>();

    // Three generations of the equipment, newest first.
    std::optional<engine::OrderedMap<EquipmentType, std::shared_ptr<ItemDetail>>> equipmentDictionary;
    std::optional<engine::OrderedMap<EquipmentType, std::optional<std::string>>> equipment;
    std::vector<std::shared_ptr<ItemDetail>> equipmentItems;

    std::vector<Talent> talents;
    engine::OrderedMap<std::string, int> enhancements;
    std::string activePetName;
    std::vector<MtxSaveData> unlockedMtx;
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, float>> achievementProgress;
    std::vector<LegacySkill> playerSkills;
};

}  // namespace game
