#pragma once

#include <vector>

#include "ports/alts_screen.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class HeroVisual;

/// The window of the account's hero slots, from which heroes are created and switched to.
class AltsUI : public UIControllerBase, public IAltsScreen {
public:
    void ShowUiWindow() override;
    void HideUiWindow() override { UIControllerBase::HideUiWindow(); }
    void SetCharacters(const std::vector<HeroDTO>& heroes, const AlternativeCharactersConfig& config) override;
    void ChangeOfflineProgress(int slot, const HeroActivity& activity) override;

private:
    void Update() override;

    /// By slot.
    std::vector<HeroVisual*> _heroes;
    float _updateTimer = 0;
};

}  // namespace game
