#include "world/characters/interactable_text.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "world/layout_check.h"

namespace game {

using namespace engine;

void InteractableText::Describe(Fields& f) {
    Component::Describe(f);
    f("icon", icon);
    f("text", _initialText);
    f("hideText", hideText);
    f.Required("textPosition", textPosition);
}

void InteractableText::Validate(Problems& problems) {
    RequireElements(*this, problems, {"Container", "icon"});
}

void InteractableText::Install() {
    _container = RequireComponent<ui::UIDocument>().Root()->Require("Container");
    _text = _container->Require<ui::Label>();
    _icon = _container->Require("icon");
    Set(_initialText);
}

void InteractableText::LateUpdate() {
    if (_shown) Place();
}

void InteractableText::Place() {
    _container->SetTranslate(ui::WorldToPanel(textPosition->Position()));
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
