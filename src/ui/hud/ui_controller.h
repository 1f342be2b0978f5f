/*
 * Declares the HUD as other code sees it through `IHud`: calls for health, mana, skills and
 * buttons go straight to the bars and the button control of the layout now in use. Those two
 * objects and the element pointers are set in `SwitchUI`, so the calls need `CustomAwake` to have
 * run. A switch replaces them, so a pointer from `RootElement` belongs to the current layout
 * alone.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/scenes/preseter.h"
#include "ports/hud.h"
#include "ui/hud/bar_button_control.h"
#include "ui/hud/character_hud.h"

namespace engine::ui {
class UIDocument;
class Label;
}  // namespace engine::ui

namespace game {

class TradableBase;

/// The HUD, in one of its two layouts: the hero's name and bars, the bottom bar, the mark of a guest account, and why
/// the game cannot save, when it cannot.
class UIController : public engine::Component, public IPreseter, public IHud {
public:
    void Describe(engine::Fields& fields) override;
    void CustomAwake() override;

    bool UseNewUI() const { return _useNewUI; }
    // Also stores the choice in the preferences, where `CustomAwake` reads it the next time.
    void ToggleNewUI(bool useNewUI);

    void SetHealth(float current, float max) override { _characterHud->SetHealth(current, max); }
    void SetMana(float current, float max) override { _characterHud->SetMana(current, max); }
    void ShowSkill(SkillName skill) override { _characterHud->SkillXp.ShowSkill(skill); }
    SkillName CurrentSkillName() const override { return _characterHud->SkillXp.CurrentSkillName(); }
    void SetCheater() override { _playerName->SetText("My Favorite Cheater"); }
    void ActivateButton(BarButton button, bool active) override { _buttonControl->ActivateButton(button, active); }
    void ShowNotification(BarButton button, bool show) override { _buttonControl->ShowNotification(button, show); }
    void ShowAutoHelper(bool show) override { _buttonControl->ShowAutoHelper(show); }
    void ShowMenuHelper(bool show) override { _buttonControl->ShowMenuHelper(show); }
    void ShowInventoryFull(bool show) override { _buttonControl->ShowInventoryFull(show); }
    engine::ui::Element* RootElement() const override { return _root; }

private:
    void Update() override;
    void SwitchUI();
    void Loaded();
    void ShowName();
    void OnCurrencyChanged(TradableBase* tradable);
    void OnSceneLoaded(const std::string& scene);
    // `force` skips the test for a change, for when the elements or the account's state may be
    // new.
    void CheckClouded(bool force);
    void OnClickNoCloud();
    /// Whether the device holds the latest save, and if not, why.
    void ShowWriteProblem();

    engine::Handle<engine::ui::UIDocument> _oldUIDocument, _newUIDocument;
    // Filled in `CustomAwake`, and handed to the button control of each new layout.
    BarWindows _windows;
    engine::ui::Element* _root = nullptr;
    engine::ui::Label* _playerName = nullptr;
    engine::ui::Element* _noCloud = nullptr;
    engine::ui::Label* _noCloudReason = nullptr;
    engine::ui::Element* _notSaved = nullptr;
    engine::ui::Element* _othersLost = nullptr;
    std::unique_ptr<BarButtonControl> _buttonControl;
    std::unique_ptr<CharacterHUD> _characterHud;
    // Set by the first load and not cleared again.
    bool _isLoaded = false;
    // The last state judged: true when the account is not a guest's and no separate online save
    // problem stands.
    bool _clouded = false;
    bool _useNewUI = false;
};

}  // namespace game
