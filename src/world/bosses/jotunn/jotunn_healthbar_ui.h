#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Element;
}

namespace game::jotunn {

/// The overlay with the health of the Jotunn and of each fist.
class JotunnHealthbarUI : public engine::Component {
public:
    class HealthBar {
    public:
        HealthBar() = default;
        HealthBar(JotunnHealthbarUI& owner, engine::ui::Element& root) : _owner(&owner), _root(&root) {}

        /// An empty bar hides itself a little later.
        void UpdateHealthBar(float fraction) const;

    private:
        JotunnHealthbarUI* _owner = nullptr;
        engine::ui::Element* _root = nullptr;
    };

    void Validate(engine::Problems& problems) override;

    HealthBar BossBar, LeftBar, RightBar;

private:
    void Awake() override;
};

}  // namespace game::jotunn
