#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

/// The small text and icon that float over something closed. It shows until it is hidden.
/// Its document has a "Container" holding a label and an "icon".
class InteractableText : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void Set(const std::string& text);
    void Show();
    void Hide();

    engine::Sprite* icon = nullptr;
    /// Shows only the icon.
    bool hideText = false;
    engine::Handle<engine::GameObject> textPosition;

private:
    void Install() override;
    void LateUpdate() override;
    void Place();

    /// What it says until a condition sets a text.
    std::string _initialText;
    engine::ui::Element* _container = nullptr;
    engine::ui::Element* _icon = nullptr;
    engine::ui::Label* _text = nullptr;
    bool _shown = true;
};

}  // namespace game
