#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "engine/core/published.h"
#include "engine/scene/component.h"
#include "ports/rewards_window.h"

namespace engine::ui {
class Element;
}

namespace game {

class IAcquirable;
class IState;

/// The pop-up that reveals granted rewards one by one. It grants nothing itself.
class RewardsUI : public engine::Component, public engine::Published<RewardsUI>, public IRewardsWindow {
public:
    using engine::Published<RewardsUI>::Instance;

    RewardsUI();
    ~RewardsUI() override;
    void Describe(engine::Fields& fields) override;

    /// While open, it starts again with the new rewards.
    void Show(const engine::OrderedMap<IAcquirable*, float>& rewards) override;
    void Show(IAcquirable* reward, float amount);
    bool IsActive() const { return _isActive; }

private:
    void Awake() override;
    engine::Routine Reveal();
    void OnClick();

    float _itemShowDelay = 0.5f;
    std::shared_ptr<IState> _state;
    engine::ui::Element* _fade = nullptr;
    engine::ui::Element* _itemContainer = nullptr;
    engine::RoutineHandle _reveal;
    bool _allItemsShown = false;
    bool _isActive = false;
};

}  // namespace game
