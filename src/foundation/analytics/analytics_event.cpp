/*
 * Collects the parameters of an event as a list with one entry per key, and adds the state of the
 * player to it on request. Each default is read from a service at the moment of the call.
 */
#include "foundation/analytics/analytics_event.h"

#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/enums.h"
#include "foundation/scenes/positioner_service.h"

namespace game {

// A linear search that overwrites in place, so a replaced parameter keeps its position.
AnalyticsEvent& AnalyticsEvent::Set(const std::string& key, platform::TelemetryValue value) {
    for (auto& parameter : Parameters) {
        if (parameter.first != key) continue;
        parameter.second = std::move(value);
        return *this;
    }
    Parameters.emplace_back(key, std::move(value));
    return *this;
}

void AnalyticsEvent::AddDefaultParameters() {
    // An event may be logged while the services are still being constructed.
    if (const auto* equipment = PlayerEquipmentService::Instance) {
        // The slot is the key, so defaults added later replace a parameter already set under that
        // name.
        for (const auto& [slot, label] : equipment->GetEquippedItems()) AddParameter(slot, label);
    }
    if (PositionerService::Instance)
        AddParameter(ParameterNames::LevelName, PositionerService::Instance->CurrentScene());
    if (const auto* skills = PlayerSkillsService::Instance) {
        // The player level is the level of the combat skill.
        AddParameter(ParameterNames::PlayerLevel, skills->GetLevelByTypeSkill<CombatSkill>());
        AddParameter(ParameterNames::MiningLevel, skills->GetLevelByTypeSkill<MiningSkill>());
        AddParameter(ParameterNames::WoodcuttingLevel, skills->GetLevelByTypeSkill<WoodcuttingSkill>());
    }
}

}  // namespace game
