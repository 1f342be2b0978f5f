#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/scenes/preseter.h"
#include "ports/popup.h"

namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

class IState;
class UIControllerBase;

/// A pop-up with a close button and, if its layout has them, an action button and a text that code can set.
class Popup : public engine::Component, public IPreseter, public IPopup {
public:
    Popup();
    ~Popup() override;
    void Describe(engine::Fields& fields) override;

    /// Raised by the action button. The pop-up stays open unless a handler hides it.
    engine::Event<> action;

    void CustomAwake() override;
    void Show() override { Show({}); }
    void Show(const std::string& dynamicText, bool enableButton = true);
    void Hide();

private:
    void Start() override;
    void OnButtonAction();

    /// A window that the action button opens in the pop-up's place, if any.
    engine::Handle<UIControllerBase> _opens;
    std::shared_ptr<IState> _state;
    engine::ui::Element* _root = nullptr;
    engine::ui::Element* _popup = nullptr;
    engine::ui::Element* _actionBtn = nullptr;
    engine::ui::Label* _dynamicContent = nullptr;
    bool _isOpen = false;
};

}  // namespace game
