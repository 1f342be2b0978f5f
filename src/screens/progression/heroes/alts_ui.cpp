#include "screens/progression/heroes/alts_ui.h"

#include "engine/core/frame_time.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/hero_dto.h"
#include "screens/progression/heroes/hero_visual.h"

namespace game {

void AltsUI::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    // The current hero's level and class may have changed since the cards were made.
    AlternativeCharactersService::Instance->ShowHeroes();
}

void AltsUI::SetCharacters(const std::vector<HeroDTO>& heroes, const AlternativeCharactersConfig& config) {
    auto* scrollView = Root->Require<engine::ui::ScrollView>();
    scrollView->Clear();
    _heroes.clear();
    const auto& triggers = config.characterUnlockTriggers;
    for (int slot = 0; slot < config.maximumAlternativeCharacters; ++slot) {
        const UnlockTriggerBase* trigger = slot > 0 && slot <= std::ssize(triggers) ? triggers[slot - 1] : nullptr;
        HeroVisual* card = _heroes.emplace_back(scrollView->Add<HeroVisual>(slot, trigger));
        if (slot < std::ssize(heroes)) card->SetHero(heroes[slot]);
    }
    // Only the first empty slot whose condition is met is offered; those after it stay locked without a reason.
    for (HeroVisual* card : _heroes) {
        if (!card->HasHero() && card->CheckUnlock()) break;
    }
}

void AltsUI::ChangeOfflineProgress(int slot, const HeroActivity& activity) {
    if (slot >= 0 && slot < std::ssize(_heroes)) _heroes[slot]->SetActivity(activity);
}

void AltsUI::Update() {
    _updateTimer += engine::Time::Delta();
    if (_updateTimer < 1) return;
    _updateTimer = 0;
    if (!IsOpen()) return;
    for (HeroVisual* card : _heroes) card->UpdateOfflineTime();
}

}  // namespace game
