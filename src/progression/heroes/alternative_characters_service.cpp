/*
 * Creates, renames and switches heroes, and turns their saved records into summaries for the
 * heroes window. A load sends the whole list to the window, while a change of the offline activity
 * refreshes the current hero alone. A switch takes two steps: `TryChangeHeroTo` checks the request
 * and covers the screen, then a delayed call to `ChangeHeroTo` selects the slot and reloads the
 * storage. All of it works on the model that the storage service owns, and the window may be
 * absent, in which case nothing is shown.
 */
#include "progression/heroes/alternative_characters_service.h"

#include <fmt/core.h>

#include "economy/items/item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/trading/trader.h"
#include "economy/trading/unlock_trigger_base.h"
#include "engine/core/tween.h"
#include "foundation/config/database_registry.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/transition_ui.h"
#include "foundation/signals.h"
#include "foundation/util/clientside_verification.h"
#include "ports/alts_screen.h"
#include "ports/inventory_screen.h"
#include "progression/cards/enemy_card.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/hero_dto.h"
#include "progression/heroes/mtx_service.h"
#include "progression/offline/offline_progress_service.h"

namespace game {

namespace {

/// How long the screen takes to darken before a switch.
constexpr float SwitchDelay = 0.15f;

// The lookup answers null for an empty or unknown entity name, so a hero that fights no known
// enemy gets no picture and an empty name, but keeps its skill, action and date.
HeroActivity ActivityOf(const HeroModel& hero) {
    const OfflineData& record = hero.OfflineProgress;
    const EnemyCard* card = DatabaseRegistry::Get<EnemyCardDatabase>()->GetByGuid(record.entityUniqueName);
    return {.ActionImage = card ? card->Sprite() : nullptr,
            .ActionName = card ? card->DisplayName() : "",
            .Skill = record.LastSkill,
            .SkillName = record.action,
            .OfflineLastUpdated = record.lastUpdated};
}

// Takes the first worn cosmetic that is a skin. The cast yields null both for wings and for an id
// that the config does not know, so those are passed over.
engine::Sprite* LookOf(const HeroModel& hero) {
    if (!MtxService::Instance) return nullptr;
    for (const std::string& id : hero.EquippedMtx) {
        if (const auto* skin = dynamic_cast<const SkinMtx*>(MtxService::Instance->GetMtxById(id))) return skin->image;
    }
    return nullptr;
}

}  // namespace

void AlternativeCharactersConfig::Describe(engine::Fields& fields) {
    fields("maximumAlternativeCharacters", maximumAlternativeCharacters);
    fields.Required("renameItem", renameItem);
    // The first hero's slot has no trigger, so the trigger of slot n stands at index n - 1.
    fields("characterUnlockTriggers", characterUnlockTriggers);
}

AlternativeCharactersService::AlternativeCharactersService(PlayerDataStorageService& storage,
                                                           const AlternativeCharactersConfig& config)
    : _storage(storage), _config(config) {
    storage.Loaded.Subscribe(this, &AlternativeCharactersService::ShowHeroes);
    OfflineProgressService::Changed.Subscribe(this, &AlternativeCharactersService::ShowActivity);
}

void AlternativeCharactersService::ShowHeroes() const {
    if (!IAltsScreen::Instance) return;
    // The current hero is recognised by its address in the model, so two heroes with the same name
    // are still told apart.
    const HeroModel& current = _storage.CurrentHero();
    std::vector<HeroDTO> summaries;
    for (const auto& hero : _storage.Model().Heroes.Heroes) {
        const bool isCurrent = hero.get() == &current;
        // The record of the hero being played is only as fresh as the last save.
        const int level = isCurrent ? PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat)
                                    : hero->GetSkillModel(SkillName::Combat).currentLevel;
        // The values are matched by position: the `HeroActivity` base comes first, then the fields
        // of `HeroDTO` in the order of their declaration.
        summaries.push_back({ActivityOf(*hero), LookOf(*hero), hero->Name, isCurrent, level, hero->HeroClass});
    }
    IAltsScreen::Instance->SetCharacters(summaries, _config);
}

void AlternativeCharactersService::ShowActivity() const {
    if (!IAltsScreen::Instance) return;
    IAltsScreen::Instance->ChangeOfflineProgress(_storage.Model().Heroes.LastSelectedHero,
                                                 ActivityOf(_storage.CurrentHero()));
}

void AlternativeCharactersService::CreateHero(const std::string& nickname, int slot) {
    const auto& triggers = _config.characterUnlockTriggers;
    // The range is tested before the index is used. With three triggers, slots 1 to 3 pass and
    // slot 3 reads `triggers[2]`; slot 0 always throws.
    if (slot < 1 || slot > std::ssize(triggers) || !triggers[slot - 1]->IsUnlocked()) {
        throw std::runtime_error(fmt::format("Hero {0} trigger is not unlocked", slot));
    }
    _storage.Model().Heroes.CreateNewHero(ClientsideVerification::CleanNickname(nickname));
    ShowHeroes();
}

void AlternativeCharactersService::RenameTo(const std::string& name) {
    // Both refusals come before the spending, so a rejected name costs no item.
    if (!Trader::CanSpend(_config.renameItem, 1)) return OnRenameFailure.Raise("Rename Item not found in inventory");
    const ClientsideVerification::Verdict verdict = ClientsideVerification::ValidateNickname(name);
    if (!verdict.ok) return OnRenameFailure.Raise(verdict.message);

    Trader::Spend(_config.renameItem, 1);
    _storage.CurrentHero().Name = ClientsideVerification::CleanNickname(name);
    ShowHeroes();
    OnRenameSuccess.Raise();
    _storage.Save();
}

void AlternativeCharactersService::TryChangeHeroTo(int slot) {
    // Stamps the hero that is about to be left, while it is still the current one; after the
    // switch the same call would reach the other hero's record.
    OfflineProgressService::Instance->UpdateOfflineTime();
    const HeroesModel& heroes = _storage.Model().Heroes;
    // A switch that is still waiting for its delay blocks a second one, so quick clicks cannot
    // queue two changes.
    if (slot == heroes.LastSelectedHero || !heroes.HasHero(slot) || _switching.IsRunning()) return;
    if (TransitionUI::Instance) TransitionUI::Instance->FadeIn();
    if (IInventoryScreen::Instance) IInventoryScreen::Instance->ShowFirstTab();
    _switching = engine::Tween::Delay(this, SwitchDelay, [this, slot] { ChangeHeroTo(slot); });
}

void AlternativeCharactersService::ChangeHeroTo(int slot) {
    HeroesModel& heroes = _storage.Model().Heroes;
    // Built before the selection changes, because afterwards `LastSelectedHero` no longer tells
    // which hero was left. `at` throws for a slot that does not exist.
    const HeroChangedSignal signal{heroes.Heroes.at(heroes.LastSelectedHero), heroes.Heroes.at(slot)};
    heroes.LastSelectedHero = slot;
    // While the result counts as unclaimed, `UpdateOfflineTime` leaves the stamp alone. The new
    // hero's stamp thus survives until the load has measured its absence.
    OfflineProgressService::Instance->SetClaimed(false);
    _storage.Reload();
    if (IAltsScreen::Instance) IAltsScreen::Instance->HideUiWindow();
    engine::SignalBus::Instance->Fire(signal);
}

}  // namespace game
