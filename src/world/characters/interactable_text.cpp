#include "world/characters/interactable_text.h"

#include "engine/render/sprite.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"
#include "world/layout_check.h"

namespace game {

void InteractableText::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("text", _initialText);
    fields("hideText", hideText);
    fields.Required("textPosition", textPosition);
}

void InteractableText::Validate(engine::Problems& problems) {
    RequireElements(*this, problems, {"Container", "icon"});
}

void InteractableText::Install() {
    _container = RequireComponent<engine::ui::UIDocument>().Root()->Require("Container");
    _text = _container->Require<engine::ui::Label>();
    _icon = _container->Require("icon");
    Set(_initialText);
}

void InteractableText::LateUpdate() {
    if (_shown) Place();
}

void InteractableText::Place() {
    engine::Vec2 point = engine::ui::WorldToPanel(textPosition->Position());
    // A badge that comes into sight is read whole, as the names are, though its object stands at the screen's side;
    // one wholly beyond the side stays there with its object.
    const float half = _text->Parent()->WorldRect().width / 2, width = engine::ui::PanelSize().x;
    if (point.x + half > 0 && point.x - half < width && width > 2 * half)
        point.x = engine::Clamp(point.x, half, width - half);
    _container->SetTranslate(point);
}

void InteractableText::Set(const std::string& text) {
    _text->SetText(text);
    _text->SetDisplay(!hideText);
    _icon->SetImage(icon);
    _icon->SetDisplay(icon != nullptr);
}

void InteractableText::Show() {
    Place();
    _shown = true;
    _container->SetVisible(true);
}

void InteractableText::Hide() {
    _shown = false;
    _container->SetVisible(false);
}

}  // namespace game
