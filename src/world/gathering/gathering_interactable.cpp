/*
 * Connects a node in the scene to the gathering service and shows its health on a bar. Starts,
 * stops and hits are passed on to the service, while new health arrives through the setters, which
 * turn it into bar animations. A single handle holds the running animation, so a new one replaces
 * the last instead of fighting it over the bar.
 */
#include "world/gathering/gathering_interactable.h"

#include "economy/gathering/gathering_service.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "progression/cards/gathering_config.h"
#include "progression/quests/kill_trigger.h"

namespace game {

namespace {
constexpr float SlideSeconds = 0.3f, EmptySeconds = 0.3f;
}

void GatheringInteractable::Describe(engine::Fields& fields) {
    fields.Required("gatheringConfig", _gatheringConfig);
    fields.Required("progressSlider", _progressSlider);
    fields("hasShakeEffect", _hasShakeEffect);
    fields("animator", _animator);
    fields("particles", _particles);
}

void GatheringInteractable::Interact() {
    GatheringService::Instance->StartGather(*this);
    // The old slide must stop before the bar is set to full, or it would go on writing its own
    // values over the 1.
    _slide.Stop();
    _progressSlider->value = 1;
    _progressSlider->GetObject().SetActive(true);
}

void GatheringInteractable::StopInteraction() {
    GatheringService::Instance->StopGather();
    _progressSlider->GetObject().SetActive(false);
    InteractionComplete.Raise();
}

void GatheringInteractable::ReceiveAttack(const std::shared_ptr<Attack>&) {
    GatheringService::Instance->OnNodeHit(*this);
    // The animator and the particles are optional fields, so a node that sets this flag needs both
    // of them.
    if (!_hasShakeEffect) return;
    _animator->Play("Shake");
    _particles->Play();
}

void GatheringInteractable::SetHealth(std::int64_t current, std::int64_t maximum) {
    // Both numbers become floats before the division, as 30 / 40 in integers would give 0 instead
    // of 0.75.
    Animate(SlideTo(static_cast<float>(current) / static_cast<float>(maximum)));
}

void GatheringInteractable::SetHealthFullAndEmpty() {
    Animate(DrainAndRefill());
}

void GatheringInteractable::NotifyKillTriggers() const {
    for (const KillTrigger* trigger : GetObject().GetComponents<KillTrigger>()) trigger->Progress();
}

engine::Routine GatheringInteractable::SlideTo(float value) {
    const auto show = [this](float shown) { _progressSlider->value = shown; };
    // Starts from what the bar shows now, so a slide that interrupts another goes on from there
    // without a jump.
    return engine::Tween::Over(_progressSlider->value, value, SlideSeconds, show, engine::Ease::OutCubic);
}

engine::Routine GatheringInteractable::DrainAndRefill() {
    co_await SlideTo(0);
    co_await engine::Seconds(EmptySeconds);
    _progressSlider->value = 1;
}

void GatheringInteractable::Animate(engine::Routine slide) {
    _slide.Stop();
    _slide = engine::Tween::Run(this, std::move(slide));
}

}  // namespace game
