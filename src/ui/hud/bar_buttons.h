#pragma once

#include "engine/ui/label.h"

// The HUD's buttons that are enabled by a condition, which is asked every frame.
namespace game {

class UIControllerBase;

using VisibilityCondition = std::function<bool()>;

/// A button that starts blocked, and shows its dot only while it is enabled.
class BarButtonBase : public engine::Object {
public:
    BarButtonBase(engine::ui::Element& root, VisibilityCondition condition);

    virtual void Activate(bool active);
    virtual void Update() { Enable(_condition()); }
    void ShowNotification(bool show);
    bool IsNotified() const { return _isNotified; }

protected:
    virtual void OnClick() = 0;
    bool IsEnabled() const { return _isEnabled; }

    engine::ui::Element& _root;

private:
    void Enable(bool enable);
    void Redraw();

    VisibilityCondition _condition;
    bool _isEnabled = false;
    bool _isNotified = false;
};

/// Opens and closes a window, and is selected while that is open.
class WindowButton : public BarButtonBase {
public:
    WindowButton(engine::ui::Element& root, VisibilityCondition condition, UIControllerBase* window);

protected:
    void OnClick() override;

private:
    engine::Handle<UIControllerBase> _window;
};

class ButtonMenu : public WindowButton {
public:
    using WindowButton::WindowButton;

private:
    void OnClick() override;
};

/// Switches one of the hero's automatic modes, and says whether it is on.
class AutoModeButton : public BarButtonBase {
public:
    using BarButtonBase::BarButtonBase;
    void Activate(bool active) override;
};

class ButtonAutoFight : public AutoModeButton {
public:
    using AutoModeButton::AutoModeButton;
    void Activate(bool active) override;

private:
    void OnClick() override;
};

class ButtonAutoSpells : public AutoModeButton {
public:
    using AutoModeButton::AutoModeButton;

private:
    void OnClick() override;
};

/// Shows only while its bundle is on sale, counts the time down, and opens the bundle's pane of the gem shop.
class ButtonGemshopTab : public WindowButton {
public:
    ButtonGemshopTab(engine::ui::Element& root, VisibilityCondition condition, UIControllerBase* gemShop,
                     std::string gemshopTab, std::function<std::string()> getTimerString);
    void Update() override;

private:
    void OnClick() override;

    std::string _gemshopTab;
    std::function<std::string()> _getTimerString;
    engine::ui::Label* _timerLabel;
};

}  // namespace game
