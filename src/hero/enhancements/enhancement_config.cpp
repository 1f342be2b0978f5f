/*
 * Reads enhancements from content, checks them and finds them by name. Each config turns its
 * fields into one logic object on first use, and name, description and validation all go through
 * that object. The database loads its configs lazily and indexes them by `enchancementName`, the
 * same key that the save uses. Lookups therefore depend on those names being unique.
 */
#include "hero/enhancements/enhancement_config.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "foundation/config/database_registry.h"
#include "hero/enhancements/enchancement_service.h"
#include "hero/enhancements/enhancement_logic.h"
#include "hero/spells/spell_data.h"

namespace game {

EnhancementConfig& EnhancementConfig::GetConfig(const std::string& name) {
    auto* database = DatabaseRegistry::Get<EnhancementDatabase>();
    // A missing database ends in the same exception as an unknown name.
    EnhancementConfig* config = database ? database->GetByGuid(name) : nullptr;
    if (!config) throw std::out_of_range("Unknown Enhancement ID: " + name);
    return *config;
}

void EnhancementConfig::Describe(engine::Fields& fields) {
    fields("displayedName", displayedName);
    fields("description", description);
    fields.Required("enchancementName", enchancementName);
    fields("sprite", sprite);
    fields("maxLevel", maxLevel);
    fields.Required("enhancementType", enhancementType);
    fields("dummy", dummy);
    fields("associatedSpell", associatedSpell);
    fields("addLevelsToSpell", addLevelsToSpell);
    fields("stats", stats);
}

void EnhancementConfig::Validate(engine::Problems& problems) {
    if (!Logic()) problems.Add("it has no spell and no stats, and is no dummy");
    // BuildIndex loads from "Talents" alone, so a config elsewhere could be granted and saved but
    // not resolved again.
    if (!Path().starts_with("Talents/")) problems.Add("an enhancement outside \"Talents\" is not found in a save");
}

EnhancementLogic* EnhancementConfig::Logic() const {
    if (_enhancementLogic) return _enhancementLogic.get();
    // The order decides when several fields are set: a dummy ignores its spell, and a config with
    // a spell ignores its stats. A spell with `addLevelsToSpell` false is granted; with it true,
    // the spell gains levels.
    if (dummy) {
        _enhancementLogic = std::make_shared<DummyEnhancementLogic>(displayedName, description);
    } else if (IsSpell()) {
        _enhancementLogic = std::make_shared<SpellEnhancementLogic>(*associatedSpell);
    } else if (associatedSpell) {
        _enhancementLogic = std::make_shared<UpgradeSpellEnhancementLogic>(*associatedSpell, displayedName);
    } else if (!stats.empty()) {
        _enhancementLogic = std::make_shared<StatEnhancementLogic>(stats, displayedName, description);
    }
    // The object is kept for the life of the config, so later changes to the fields do not reach
    // it. Stat modifiers rely on this, since they are found again by its address.
    return _enhancementLogic.get();
}

std::string EnhancementConfig::GetName() const {
    return Logic() ? Logic()->GetName() : displayedName;
}

float EnhancementConfig::GetCount() const {
    return static_cast<float>(EnchancementService::Instance->GetLevel(*this));
}

TradableDescription EnhancementConfig::GetDescription(int tier) const {
    return Logic() ? Logic()->GetDescription(tier) : TradableDescription{.Name = displayedName};
}

void EnhancementDatabase::Validate(engine::Problems& problems) {
    try {
        // Building the index is the check for repeated names, and the catch turns its exception
        // into a reported problem.
        BuildIndex();
    } catch (const std::invalid_argument& error) {
        problems.Add(error.what());
    }
}

EnhancementConfig* EnhancementDatabase::GetByGuid(const std::string& name) {
    if (name.empty()) return nullptr;
    BuildIndex();
    const auto found = _enhancementByGuid.find(name);
    return found == _enhancementByGuid.end() ? nullptr : found->second;
}

const std::vector<EnhancementConfig*>& EnhancementDatabase::GetAll() {
    BuildIndex();
    return _enhancements;
}

void EnhancementDatabase::BuildIndex() {
    // A filled index marks the work as done. Were there no enhancements, each call would load
    // again.
    if (!_enhancementByGuid.empty()) return;
    _enhancements = engine::Resources::LoadAll<EnhancementConfig>("Talents");
    // Filled aside and moved in only when complete. After a repeated name the member stays empty,
    // so the next call throws again and does not answer from half an index.
    std::map<std::string, EnhancementConfig*> index;
    for (EnhancementConfig* config : _enhancements) {
        if (!index.emplace(config->enchancementName, config).second) {
            throw std::invalid_argument("Two enhancements are named " + config->enchancementName);
        }
    }
    _enhancementByGuid = std::move(index);
}

}  // namespace game
