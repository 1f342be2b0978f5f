#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ports/window.h"

namespace engine::ui {
class Element;
class UIDocument;
}  // namespace engine::ui

namespace game {

class IState;

/// A window on the `UIDocument` of its own object. Opening one closes all others, and its state is on the game-state
/// stack while it is open. Elements with the class "buttonClose" close it.
class UIControllerBase : public engine::Component, public IWindow {
public:
    UIControllerBase();
    ~UIControllerBase() override;

    /// True when it has been shown, false when it has been hidden.
    engine::Event<bool> OnStateChanged;

    /// Ends every character's interaction and hides every window.
    static void CloseAllWindows();
    static bool IsAnyOpen() { return _lastShown && _lastShown->IsOpen(); }

    void ShowUiWindow() override;
    void HideUiWindow() override;
    void ToggleUi();
    bool IsOpen() const override;

    /// Both are null until `Awake`, which a window's `CustomAwake` may call early; running it again is harmless.
    engine::ui::Element* Root = nullptr;
    engine::ui::UIDocument* Document = nullptr;

protected:
    void Awake() override;
    /// Hides the window, then calls `RegisterCallbacks`.
    void Start() override;
    /// Subscriptions end with the window, so there is nothing to undo.
    virtual void RegisterCallbacks();
    virtual void CloseButtonCallback();

    /// A `UIWindowOpenState`, unless a constructor puts another kind here.
    std::shared_ptr<IState> _state;

private:
    static inline engine::Handle<UIControllerBase> _lastShown;
};

/// The sound of a button.
void PlayClickSound();

}  // namespace game
