#pragma once

#include "engine/ui/ui_document.h"
#include "foundation/state/game_state_context_service.h"
#include "progression/tutorial/states.h"
#include "ui/framework/ui_controller_base.h"
#include "ui/framework/window_base.h"

namespace game {

/// What a view shows. Derived models add the data.
struct UIModelBase {
    /// Raised each time the view has finished showing.
    engine::Event<> Showed;
};

/// A view on the `UIDocument` of its own object. Its first "buttonClose" hides it.
template <class TModel>
class UIDocViewBase : public engine::Component, public IWindowBase {
public:
    void Describe(engine::Fields& fields) override { fields.Required("layer", _layer); }

    bool IsShow() const override { return _root->IsDisplayed(); }
    EWindowLayer Layer() const override { return _layer; }
    void Show() override {
        _root->SetDisplay(true);
        GetObject().SetActive(true);
        _model.Showed.Raise();
    }
    void Hide() override { _root->SetDisplay(false); }

protected:
    // A pop-up that the player must answer first, such as the time away, may open over it at the start: the view
    // waits unseen until that is answered, so that the two do not lie over each other.
    void LateUpdate() override {
        const auto* stack = GameStateContextService::Instance;
        const bool waiting = stack && dynamic_cast<const BlockingPopupState*>(stack->Top());
        if (_root->IsDisplayed()) _root->SetVisible(!waiting);
    }

    void Awake() override {
        _root = RequireComponent<engine::ui::UIDocument>().Root();
        _root->SetDisplay(false);
        _root->Require(engine::ui::ByClass("buttonClose"))->OnClick(this, [this] {
            PlayClickSound();
            Hide();
        });
    }

    engine::ui::Element* _root = nullptr;
    TModel _model;

private:
    EWindowLayer _layer = EWindowLayer::Main;
};

}  // namespace game
