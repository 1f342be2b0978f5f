#pragma once

#include "foundation/components/scene_event.h"

namespace game {

/// Raises its event at once and then at every interval, for as long as it lives.
class LoopActivator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    SceneEvent _event;
    float _interval = 1;
};

/// Switches its objects on one after the other.
class IntervalActivator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void NextStep(int step = 0);

private:
    float _interval = 1;
    std::vector<engine::Handle<engine::GameObject>> _gos;
};

}  // namespace game
