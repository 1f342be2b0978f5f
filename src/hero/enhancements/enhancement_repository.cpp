/*
 * Reads and writes enhancement levels in the save, where they are stored by name. Each access by
 * config first picks the hero's or the account's dictionary from its type, and listing joins the
 * two.
 */
#include "hero/enhancements/enhancement_repository.h"

#include "foundation/save/player_data_storage_service.h"
#include "hero/enhancements/enhancement_config.h"

namespace game {

EnhancementRepository::Levels& EnhancementRepository::GetDictionary(const EnhancementConfig& config) const {
    // Looked up on each call, so after a change of hero the levels are those of the new one.
    return config.IsHeroEnhancement() ? _playerData.CurrentHero().Enhancements
                                      : _playerData.Model().ProgressProfile.Enhancements;
}

int EnhancementRepository::GetLevel(const EnhancementConfig& config) const {
    return GetDictionary(config).GetOr(config.enchancementName);
}

void EnhancementRepository::SetLevel(const EnhancementConfig& config, int level) {
    GetDictionary(config)[config.enchancementName] = level;
}

void EnhancementRepository::Remove(const EnhancementConfig& config) {
    GetDictionary(config).Remove(config.enchancementName);
}

std::vector<EnhancementRepository::Held> EnhancementRepository::Resolve(const Levels& levels) const {
    std::vector<Held> held;
    for (const auto& [name, level] : levels) {
        // An unknown name is passed over but not erased, so its level stays in the save.
        if (EnhancementConfig* config = _database.GetByGuid(name)) held.push_back({config, level});
    }
    return held;
}

std::vector<EnhancementRepository::Held> EnhancementRepository::GetAll(std::optional<EnhancementType> type) const {
    // Built as a new list, so callers may change the save while they go through it.
    std::vector<Held> all = Resolve(_playerData.Model().ProgressProfile.Enhancements);
    for (const Held& held : Resolve(_playerData.CurrentHero().Enhancements)) all.push_back(held);
    if (type) std::erase_if(all, [type](const Held& held) { return held.config->enhancementType != *type; });
    return all;
}

}  // namespace game
