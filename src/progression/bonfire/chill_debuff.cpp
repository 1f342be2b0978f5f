/*
 * Runs the cold as a component that is enabled exactly while its bonus is inactive. Start sets the
 * first state and then follows the bonus's events; each change also switches the UI document and
 * tells listeners. While enabled, Update deals damage that grows with the tick count.
 */
#include "progression/bonfire/chill_debuff.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/ui/ui_document.h"
#include "foundation/config/growth_rate.h"
#include "foundation/game_service.h"
#include "hero/hero_service.h"
#include "ports/floating_text.h"
#include "progression/bonfire/bonfire_bonus.h"

namespace game {

void ChillDebuff::Describe(engine::Fields& fields) {
    fields("tickRate", _tickRate);
    fields.Required("damageRate", _damageRate);
    fields("disableBonus", _disableBonus);
    fields("uiDocument", _uiDocument);
}

bool ChillDebuff::IsActive() const {
    return _disableBonus && !_disableBonus->IsActive();
}

void ChillDebuff::Start() {
    SetRunning(IsActive());
    if (!_disableBonus) return engine::Log::Error("DisableBonus is not assigned!");
    _disableBonus->OnActivated.Subscribe(this, &ChillDebuff::FollowBonus);
    // Both events share one handler, which reads the bonus's state afresh. Raising the event after
    // this also corrects listeners that looked at the component before it started.
    _disableBonus->OnDeactivated.Subscribe(this, &ChillDebuff::FollowBonus);
    (IsEnabled() ? OnActivated : OnDeactivated).Raise();
}

void ChillDebuff::SetRunning(bool running) {
    SetEnabled(running);
    if (_uiDocument) _uiDocument->SetEnabled(running);
}

void ChillDebuff::FollowBonus() {
    // Without a real change, listeners hear nothing and offline progress is not set again.
    if (IsEnabled() == IsActive()) return;
    SetRunning(IsActive());
    GameService::Instance->SetOfflineProgress();
    (IsEnabled() ? OnActivated : OnDeactivated).Raise();
}

void ChillDebuff::Update() {
    _timeSinceLastTick += engine::Time::Delta();
    if (_timeSinceLastTick < _tickRate) return;
    _timeSinceLastTick -= _tickRate;
    // The count rises first, so the first tick reads the growth value at 1. It is not reset when
    // the cold stops and returns.
    Damage(_damageRate->GetGrowthValue(static_cast<float>(++_tickCount)));
}

void ChillDebuff::Damage(float amount) {
    HeroService& hero = *HeroService::Instance;
    if (hero.isDead || !hero.View()) return;
    const std::string text = std::to_string(engine::RoundToInt(amount)) + " (Chill)";
    if (IFloatingText::Instance) IFloatingText::Instance->Show({0, 1, 1, 1}, text, hero.Transform(), {0, 3.5f}, 18);
    hero.TakeDamage(amount);
}

}  // namespace game
