#include "world/characters/interactable_text.h"

#include "engine/render/sprite.h"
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
    _container->SetTranslate(engine::ui::WorldToPanel(textPosition->Position()));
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
