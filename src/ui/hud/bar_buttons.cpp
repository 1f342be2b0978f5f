/*
 * Turns a condition, a click and a state into the look of a HUD button. Update asks the condition,
 * and a changed answer redraws the blocked style and the notification dot. Clicks pass through the
 * base class, which drops them while the button is blocked and otherwise plays the sound before
 * the derived OnClick. Activate shows the state: a window's event drives it for window buttons,
 * the hero service's answer for the automatic modes.
 */
#include "ui/hud/bar_buttons.h"

#include "hero/hero_service.h"
#include "ports/gem_shop.h"
#include "ports/hud.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

BarButtonBase::BarButtonBase(Element& root, VisibilityCondition condition)
    : _root(root), _condition(std::move(condition)) {
    _root.OnClick(this, [this] {
        if (!_isEnabled) return;
        PlayClickSound();
        OnClick();
    });
    Redraw();
}

void BarButtonBase::Activate(bool active) {
    _root.EnableClass("selected", active);
}

void BarButtonBase::Enable(bool enable) {
    // The condition is asked again at each update, so the elements are touched only when the
    // answer differs.
    if (std::exchange(_isEnabled, enable) != enable) Redraw();
}

void BarButtonBase::ShowNotification(bool show) {
    _isNotified = show;
    Redraw();
}

void BarButtonBase::Redraw() {
    _root.EnableClass("blocked", !_isEnabled);
    // A layout may leave the dot out. The request is remembered while the button is blocked, and
    // the dot appears once it is enabled.
    if (Element* dot = _root.Q("Notification")) dot->SetDisplay(_isNotified && _isEnabled);
}

WindowButton::WindowButton(Element& root, VisibilityCondition condition, UIControllerBase* window)
    : BarButtonBase(root, std::move(condition)), _window(window) {
    // The window must not be null, as it is used right here. The event reports only later changes,
    // so the present state is read separately below.
    window->OnStateChanged.Subscribe(this, &WindowButton::Activate);
    BarButtonBase::Activate(window->IsOpen());
}

void WindowButton::OnClick() {
    _window->ToggleUi();
}

void ButtonMenu::OnClick() {
    WindowButton::OnClick();
    IHud::Instance->ShowMenuHelper(false);
}

void AutoModeButton::Activate(bool active) {
    _root.Require<Label>("indicator-text")->SetText(active ? "ON" : "OFF");
    _root.EnableClass("enabled", active);
}

void ButtonAutoFight::Activate(bool active) {
    AutoModeButton::Activate(active);
    IHud::Instance->ShowAutoHelper(false);
}

void ButtonAutoFight::OnClick() {
    // The toggle returns the mode's new state, which the indicator then shows.
    Activate(HeroService::Instance->ToggleAutoFight());
}

void ButtonAutoSpells::OnClick() {
    Activate(HeroService::Instance->ToggleAutoSpells());
}

ButtonGemshopTab::ButtonGemshopTab(Element& root, VisibilityCondition condition, UIControllerBase* gemShop,
                                   std::string gemshopTab, std::function<std::string()> getTimerString)
    : WindowButton(root, std::move(condition), gemShop),
      _gemshopTab(std::move(gemshopTab)),
      _getTimerString(std::move(getTimerString)),
      _timerLabel(root.Require<Label>()) {
    // Stays hidden until the first Update has found the bundle to be on sale.
    _root.SetDisplay(false);
}

void ButtonGemshopTab::Update() {
    WindowButton::Update();
    _root.SetDisplay(IsEnabled());
    if (IsEnabled()) _timerLabel->SetText(_getTimerString());
}

void ButtonGemshopTab::OnClick() {
    // Replaces the inherited toggle, so a click while the shop is open asks for this bundle's pane
    // instead of closing the window.
    if (IGemShop::Instance) IGemShop::Instance->ShowPane(_gemshopTab);
}

}  // namespace game
