/*
 * Resets a hero's class to Novice when the version stamped on the hero is older than the
 * configured one. The check runs on each loaded scene, and the stamp written at its end makes
 * later checks stop early.
 */
#include "hero/talent_reset_service.h"

#include "engine/core/log.h"
#include "engine/core/version.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/didori_links.h"
#include "foundation/signals.h"
#include "hero/player_class_service.h"
#include "ports/popup.h"

namespace game {

using engine::Version;

void TalentResetConfig::Describe(engine::Fields& fields) {
    fields.Required("versionFromReset", versionFromReset);
}

void TalentResetConfig::Validate(engine::Problems& problems) {
    if (!Version::Parse(versionFromReset)) problems.Add("versionFromReset is not a version");
}

TalentResetService::TalentResetService(PlayerDataStorageService& storage, const TalentResetConfig& config,
                                       PlayerClassService& classes)
    : _playerDataStorageService(storage), _talentResetConfig(config), _playerClassService(classes) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &TalentResetService::HandleSceneLoaded);
}

void TalentResetService::HandleSceneLoaded() {
    // The signal can come before there is a save to read; a later scene load then does the check.
    if (!_playerDataStorageService.IsLoaded()) return;
    const std::string& resetVersion = _talentResetConfig.versionFromReset;
    const std::optional<Version> required = Version::Parse(resetVersion);
    if (!required) return engine::Log::Error(fmt::format("versionFromReset is not a version: '{}'", resetVersion));

    HeroModel& hero = _playerDataStorageService.CurrentHero();
    // A Novice has no class to lose and is only stamped, so a class chosen afterwards is not
    // reset.
    if (hero.HeroClass != PlayerClass::Novice) {
        if (Version::Parse(hero.talentResetVersion).value_or(Version{{0, 0, 0, -1}}) >= *required) return;
        ResetTalents();
    }
    hero.talentResetVersion = resetVersion;
}

void TalentResetService::ResetTalents() {
    _playerClassService.SetClass(PlayerClass::Novice, true);
    const auto& links = DidoriService::Instance->didoriLinks;
    // The popup is optional; without it the reset still stands.
    if (links && links->talentResetPopup) links->talentResetPopup->Show();
}

}  // namespace game
