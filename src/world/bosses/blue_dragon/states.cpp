/*
 * Runs the dragon's fight as a chain of states that pick their successors through SetState. On the
 * ground, idle waits and then claws, breathes fire or takes off, and both attacks come back to
 * idle on their End event. In the air, the ascent leads to flying idle, which keeps to the fly
 * point and picks no successor itself; hovering ends in the descent, which lands in idle again.
 */
#include "world/bosses/blue_dragon/states.h"

#include "engine/core/random.h"
#include "hero/movement/target_control_service.h"

namespace game::blue_dragon {

void IdleState::OnEnter() {
    BlueDragonBossState::OnEnter();
    // The same object serves every visit, so the clock must start at zero for the newly drawn wait
    // to count in full.
    TimeInState = 0;
    _idleTime = engine::Random::Range(Boss->CurrentPhase.MinIdleSeconds, Boss->CurrentPhase.MaxIdleSeconds);
}

void IdleState::Update() {
    BossState::Update();
    if (TimeInState < _idleTime) return;
    // A pending phase change goes ahead of both attacks, but not before the wait is over.
    if (Boss->NeedChangePhase) {
        Boss->SetState<AscendingState>();
    } else if (Boss->PlayerInMelee()) {
        Boss->SetState<ClawAttackState>();
    } else {
        Boss->SetState<FireBreathAttackState>();
    }
}

void ClawAttackState::TriggerAnimate(FlowAnimate flow) {
    if (flow == FlowAnimate::Begin) {
        Boss->clawAttack->GetObject().SetActive(true);
    } else if (flow == FlowAnimate::End) {
        // The claw object is active only between the clip's two events.
        Boss->clawAttack->GetObject().SetActive(false);
        Boss->SetState<IdleState>();
    }
}

void FireBreathAttackState::TriggerAnimate(FlowAnimate flow) {
    if (flow == FlowAnimate::Begin) {
        Boss->firebreath->GetObject().SetActive(true);
        Boss->firebreath->StartCast();
    } else if (flow == FlowAnimate::End) {
        Boss->SetState<IdleState>();
    }
}

void AscendingState::OnEnter() {
    BlueDragonBossState::OnEnter();
    SetFlag(HashAnimatorParams::IsFlying, true);
    TargetControlService::Instance->Clear();
    // Uses up the request; left set, it would send the next idle straight back into the air.
    Boss->NeedChangePhase = false;
    // Lasts through the whole flight, until DescendingState lifts it on entry.
    Boss->invincible = true;
    Boss->SpawnDraugr();
}

void AscendingState::TriggerAnimate(FlowAnimate flow) {
    if (flow == FlowAnimate::End) Boss->SetState<FlyingIdleState>();
}

void FlyingIdleState::Update() {
    BossState::Update();
    Boss->FlyTowards(*Boss->CurrentPhase.FlyPoint);
}

void HoverState::Update() {
    BossState::Update();
    const engine::GameObject& ground = *Boss->CurrentPhase.GroundPoint;
    Boss->FlyTowards(ground);
    if (engine::Distance(Boss->Position(), ground.Position()) < 0.1f) Boss->SetState<DescendingState>();
}

void DescendingState::OnEnter() {
    BlueDragonBossState::OnEnter();
    SetFlag(HashAnimatorParams::IsFlying, false);
    Boss->invincible = false;
}

void DescendingState::TriggerAnimate(FlowAnimate flow) {
    if (flow != FlowAnimate::End) return;
    // Hovering ends within 0.1 of the ground point, so landing closes the gap before the paths are
    // updated.
    Boss->SetPosition(Boss->CurrentPhase.GroundPoint->Position());
    Boss->SetState<IdleState>();
    BlueDragonBoss::UpdatePaths();
}

}  // namespace game::blue_dragon
