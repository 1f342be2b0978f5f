#pragma once

#include <string>

#include "engine/scene/component.h"
#include "hero/movement/interactable.h"
#include "world/characters/openable.h"

namespace game {

/// The way to another scene. The hero arrives at that scene's portal back here. In a debug build all are open.
class Portal : public engine::Component, public IInteractable, public IOpenable {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void Interact() override;
    void StopInteraction() override {}
    void Open() override;
    void Close() override;
    void SetDescription(const std::string& text) override;

    std::string sceneName;
    bool opened = false;
    bool haveFrame = false;

private:
    void Start() override;
};

}  // namespace game
