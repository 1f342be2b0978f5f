#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace game {

class AchievementCondition;
struct AchievementSaveData;

/// Connects one condition to the events that move it, on behalf of one achievement's record, until `Unsubscribe`.
/// It must be owned by a `shared_ptr`.
class ConditionTracker : public engine::Object, public std::enable_shared_from_this<ConditionTracker> {
public:
    ConditionTracker(AchievementCondition& condition, AchievementSaveData& state);

    void Subscribe();
    /// For good: a tracker is not used again.
    void Unsubscribe();

    /// For conditions: calls the handler with the record and then the event's arguments.
    template <class... Args, class Handler>
    void Listen(engine::Event<Args...>& event, Handler handler) {
        event.Subscribe(this, [this, handler](Args... arguments) {
            // The update that a handler raises can end this tier, and with it the service's hold on the tracker.
            const auto alive = shared_from_this();
            handler(_state, arguments...);
        });
    }
    /// For composites: tracks another condition against the same record, for as long as this one.
    void Track(AchievementCondition& subCondition);

private:
    AchievementCondition& _condition;
    AchievementSaveData& _state;
    std::vector<std::shared_ptr<ConditionTracker>> _subTrackers;
};

}  // namespace game
