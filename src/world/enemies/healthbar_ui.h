#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class Element;
}

namespace game {

/// An enemy's health bar, which follows a point of the world or stays where its layout puts it.
/// Its document has a "Container" holding a "Bar", and may have a label for the name.
class HealthbarUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// From 0 to 1. An empty bar hides itself, unless `alwaysShow`.
    void SetHealth(float percent);
    void ChangeVisibility(bool shown);
    void SetPosition();

    engine::Handle<engine::GameObject> transformToFollow;
    bool alwaysShow = false;
    bool fixedPosition = false;
    std::string entityName;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    engine::ui::Element* _healthBar = nullptr;
    engine::ui::Element* _healthBarContainer = nullptr;
    bool _isShown = false;
};

}  // namespace game
