#pragma once

#include "engine/scene/component.h"
#include "hero/movement/interactable.h"
#include "world/characters/openable.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

/// The free egg in the world. It fills as its cooldown runs out, and stays closed until a condition opens it.
class PetEggNpc : public engine::Component, public IInteractable, public IOpenable {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void Open() override;
    void Close() override;
    void SetDescription(const std::string& text) override;
    void Interact() override;
    void StopInteraction() override {}

protected:
    void Install() override;

private:
    void Update() override;
    void ShowReady(bool ready);

    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::ui::Label* _timer = nullptr;
    engine::ui::Element* _readyElement = nullptr;
    /// The whole seconds that the timer shows, if it shows a time.
    std::optional<std::int64_t> _shownSeconds;
    bool _opened = false;
};

}  // namespace game
