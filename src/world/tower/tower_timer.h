#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace game {

class ITowerTimer {
public:
    virtual ~ITowerTimer() = default;
    virtual void Start(float seconds) = 0;
    virtual void Update(float deltaSeconds) = 0;

    engine::Event<> TimeExpired;
};

/// Counts a floor's time down on the floor screen.
class TowerTimer : public engine::Service, public ITowerTimer {
public:
    void Start(float seconds) override;
    void Update(float deltaSeconds) override;

private:
    float _remainingTime = 0;
    bool _running = false;
};

}  // namespace game
