#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace game {

class Item;
class PlayerDataStorageService;
class UnlockTriggerBase;

/// The hero slots of an account.
class AlternativeCharactersConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    int maximumAlternativeCharacters = 1;
    Item* renameItem = nullptr;
    /// One for each slot after the first.
    std::vector<UnlockTriggerBase*> characterUnlockTriggers;
};

/// Creates, renames and switches between the heroes of the account.
class AlternativeCharactersService : public engine::Service, public engine::Published<AlternativeCharactersService> {
public:
    AlternativeCharactersService(PlayerDataStorageService& storage, const AlternativeCharactersConfig& config);

    engine::Event<> OnRenameSuccess;
    engine::Event<const std::string&> OnRenameFailure;

    /// Throws when the slot's condition is not met.
    void CreateHero(const std::string& nickname, int slot);
    /// Renames the current hero for one rename item.
    void RenameTo(const std::string& name);
    /// Covers the screen and then switches, unless the slot is the selected one or is empty.
    void TryChangeHeroTo(int slot);
    void ChangeHeroTo(int slot);
    /// Hands every hero's summary to the heroes window.
    void ShowHeroes() const;

private:
    void ShowActivity() const;

    PlayerDataStorageService& _storage;
    const AlternativeCharactersConfig& _config;
    engine::RoutineHandle _switching;
};

}  // namespace game
