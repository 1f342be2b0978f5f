#pragma once

#include "engine/scene/component.h"
#include "hero/movement/interactable.h"
#include "ports/window.h"
#include "world/characters/openable.h"

namespace game {

class InteractableText;

/// A friendly character or station: using it opens its window, and walking away closes it.
class NpcController : public engine::Component, public IInteractable {
public:
    void Describe(engine::Fields& fields) override;

    void Interact() override;
    void StopInteraction() override;

    float interactingDistance = 6;
    /// Its window. Without one, using the character shows nothing.
    engine::Handle<IWindow> controller;

protected:
    void Update() override;

private:
    bool _isInteracting = false;
    /// While its own window opens, which ends every interaction but this one.
    bool _opening = false;
};

/// Opens a crafting window.
class CraftController : public NpcController {};

/// A character who ignores the hero until a condition on the same object opens it.
class OpenableNpcContoller : public NpcController, public IOpenable {
public:
    void Validate(engine::Problems& problems) override;

    void Interact() override;
    void Open() override;
    void Close() override { _opened = false; }
    void SetDescription(const std::string& text) override;

protected:
    void Awake() override;

private:
    engine::Handle<InteractableText> _interactableText;
    bool _opened = false;
};

}  // namespace game
