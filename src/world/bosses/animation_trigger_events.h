#pragma once

#include <vector>

#include "foundation/components/scene_event.h"
#include "world/bosses/boss_state.h"

namespace game {

/// Passes on the events of the animator beside it: "Begin", "End" and "SpecAct1" go to the boss, and "Event0", "Event1"
/// and so on raise the scene events that content lists.
class AnimationTriggerEvents : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CallEventByIndex(std::size_t index) const;
    void CallTestEnum(FlowAnimate flowAnimate) const;

private:
    void Awake() override;

    std::vector<SceneEvent> _events;
    engine::Handle<BossBase> _bossBase;
};

}  // namespace game
