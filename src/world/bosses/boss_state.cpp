/*
 * Advances a state's clock each frame, and resets pooled states without removing them from the
 * pool.
 */
#include "world/bosses/boss_state.h"

#include "engine/core/frame_time.h"

namespace game {

void BossState::Update() {
    TimeInState += engine::Time::Delta();
}

void BossStatePool::ReturnState(IPoolableBossState* state) {
    if (state) state->ResetState();
}

void BossStatePool::Clear() {
    for (const auto& entry : _stateInstances) entry.second->ResetState();
}

}  // namespace game
