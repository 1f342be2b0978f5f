/*
 * Declares the counter of a floor's enemies behind an interface, so that its users need only the
 * starting count and the closing event.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {
class SignalBus;
}

namespace game {

class IEnemyTracker {
public:
    virtual ~IEnemyTracker() = default;
    virtual void Initialize(int expectedCount) = 0;
    virtual void OnEnemyDefeated() = 0;

    engine::Event<> AllEnemiesDefeated;
};

/// Counts a floor's enemies down on the floor screen.
class EnemyTracker : public engine::Service, public IEnemyTracker {
public:
    explicit EnemyTracker(engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    using Service::Initialize;
    void Initialize(int expectedCount) override;
    void OnEnemyDefeated() override;

private:
    void ShowRemaining() const;

    // Held by reference, so the bus must outlive the tracker.
    engine::SignalBus& _signalBus;
    // Falls below 0 if more kills arrive than were expected.
    int _remaining = 0;
};

}  // namespace game
