/*
 * Draws an idle boss's next move and its moment, and runs timed routines that switch or move an
 * object over several frames.
 */
#include "world/bosses/plain_states.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"

namespace game {

void StateChoice::Take() const {
    int sum = 0;
    for (const Candidate& candidate : _candidates) sum += candidate.weight;
    int draw = engine::Random::Range(0, sum);
    // With weights 2 and 3, a draw of 3 fails against 2, drops to 1 and takes the second
    // candidate.
    for (const Candidate& candidate : _candidates) {
        if (draw < candidate.weight) return candidate.take();
        draw -= candidate.weight;
    }
}

bool IdleIsOver(float timeInState) {
    constexpr float MinIdleTime = 3, MaxIdleTime = 6;
    return timeInState >= MinIdleTime &&
           engine::Random::Value() <= (timeInState - MinIdleTime) / (MaxIdleTime - MinIdleTime);
}

engine::Routine ActivateFor(engine::Handle<engine::GameObject> object, float seconds) {
    object->SetActive(true);
    co_await engine::Seconds(seconds);
    object->SetActive(false);
}

engine::Routine Glide(engine::Handle<engine::GameObject> object, engine::Vec2 from, engine::Vec2 to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        object->SetPosition(engine::Lerp(from, to, elapsed / seconds));
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop leaves off short of `to`; at zero seconds it never runs, so nothing is divided by
    // zero.
    object->SetPosition(to);
}

}  // namespace game
