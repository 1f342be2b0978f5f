/*
 * Runs the current hero's life: health and mana, death and return, the weapon in hand, auto fight
 * and the link to the character in the scene. It mostly reacts to events from the save, the stats,
 * the equipment and the two pools, and its Tick does nothing until a save has loaded. The view may
 * be missing, so the state is kept here and BindView brings a new view up to date. The target
 * control service has to be set before the load, because it is used from then on without a check.
 */
#include "hero/hero_service.h"

#include "economy/items/equippable_item.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/audio/audio_service.h"
#include "foundation/components/nickname.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/signals.h"
#include "hero/combat/auto_attacker.h"
#include "hero/movement/movement_control.h"
#include "hero/movement/path_finder_service.h"
#include "hero/movement/target_control_service.h"
#include "hero/view/cosmetic_controllers.h"
#include "hero/view/damage_flash.h"
#include "hero/view/player_animation.h"
#include "hero/view/player_character.h"
#include "ports/death_panel.h"
#include "ports/hud.h"
#include "progression/achievements/event_manager.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/mtx_service.h"
#include "world/characters/confiner_finder.h"

namespace game {

namespace {

/// Seconds between two choices of a target.
constexpr float AutoFightInterval = 1;
/// Old saves may have left a hero there.
constexpr char RetiredScene[] = "1.event.halloween";

void MarkButton(BarButton button, bool active) {
    if (IHud::Instance) IHud::Instance->ActivateButton(button, active);
}

/// The town of the scene's area. The opening scenes have none, and start over.
std::string TownOf(const std::string& scene) {
    // Leading "w" letters are skipped and the next character is the area: "w2.5" gives "2.0", and
    // "1.event.halloween" gives "1.0". A name that is empty or all "w" has no area and falls back
    // to the default town.
    const std::size_t area = scene.find_first_not_of('w');
    if (area == std::string::npos) return scenes::Town;
    const std::string town = scene.substr(area, 1) + ".0";
    if (engine::World::HasScene(town)) return town;
    // Reached when the area has no town scene. Area 0 returns to the very scene it was in, and
    // others go to the default town.
    return scene[area] == '0' ? scene : scenes::Town;
}

}  // namespace

HeroService::HeroService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats)
    : HeroVitality(storage, stats), _playerDataStorageService(storage), _playerStatsCollectionService(stats) {
    storage.Loaded.Subscribe(this, &HeroService::Loaded);
    storage.ValidatingDataBeforeLoad.Subscribe(this, &HeroService::Validation);
    engine::SignalBus::Instance->Subscribe<HeroChangedSignal>(this, &HeroService::HeroChanged);
    HeroVitality.Hp.OnEmpty.Subscribe(this, &HeroService::Die);
    HeroVitality.Hp.OnChanged.Subscribe(this, [](float current, float max) {
        if (IHud::Instance) IHud::Instance->SetHealth(current, max);
    });
    HeroVitality.Mana.OnChanged.Subscribe(this, [](float current, float max) {
        if (IHud::Instance) IHud::Instance->SetMana(current, max);
    });
    PlayerStatsCollectionService::Changed.Subscribe(this, &HeroService::PlayerStatsCollectionServiceOnChanged);
}

void HeroService::Initialize() {
    // These services are reached through their instances, so both must exist by the time this
    // runs. That is why it is apart from the constructor.
    PlayerEquipmentService::Instance->WeaponChanged.Subscribe(this, &HeroService::WeaponChanged);
    AlternativeCharactersService::Instance->OnRenameSuccess.Subscribe(this, &HeroService::Rename);
}

void HeroService::SetTargetControlService(TargetControlService& service) {
    _targetControlService = &service;
}

void HeroService::Validation() {
    // Goes through all heroes, not just the current one, since the player may switch to another
    // later.
    for (const auto& hero : _playerDataStorageService.Model().Heroes.Heroes) {
        if (hero->Progress.scene == RetiredScene) hero->Progress.scene = scenes::Town;
    }
}

void HeroService::Loaded() {
    // Needed on each load as well, because Die may have disabled it.
    _targetControlService->Enable();
    _isLoaded = true;
    // A new hero's record knows nothing of the stats, and would set out nearly dead.
    if (_playerDataStorageService.CurrentHero().Progress.visitedScenes.empty()) HealToFull();
    HeroVitality.ForceUpdate();
}

void HeroService::HeroChanged() {
    // Death is one flag for the whole service, so it must not pass from the old hero to the new
    // one.
    isDead = false;
    if (IDeathPanel::Instance) IDeathPanel::Instance->Hide();
}

void HeroService::Tick() {
    if (!_isLoaded) return;
    HeroVitality.Tick();
    _targetControlService->Update();
    if (!IsAutoFighting) return;
    // Runs only while auto fight is on. At 0.016 seconds a tick, the 1 second interval is used up
    // on the 63rd tick, and a new target is chosen then.
    _autoFightTimer -= engine::Time::Delta();
    if (_autoFightTimer > 0) return;
    FindClosestEnemyAndAttack();
    _autoFightTimer = AutoFightInterval;
}

void HeroService::FindClosestEnemyAndAttack() {
    if (isDead || !_view) return;
    _targetControlService->SetTarget(PathFinderService::Instance->FindClosestAliveEnemy(Position()), true);
}

void HeroService::BindView(PlayerCharacter& view) {
    // Set first, because the steps below reach the view through this member.
    _view = &view;
    view.movementControl->Arrived.Subscribe(this, [this] { OnArrivedAction.Raise(); });
    Rename();
    ApplyMtxToView();
    ApplyWeaponToView();
    if (ConfinerFinder::Instance) ConfinerFinder::Instance->ApplyView(&view.GetObject());
    // Fired once the name and cosmetics are on, so listeners do not meet a bare view.
    engine::SignalBus::Instance->Fire(PlayerViewBindSignal{&view});
    // A hero can die while no view is bound, and Die then shows nothing. The death is shown here
    // instead.
    if (isDead) ShowDeath();
}

void HeroService::Rename() {
    if (_view) _view->nickname->SetName(_playerDataStorageService.CurrentHero().Name);
}

void HeroService::ApplyMtxToView() {
    for (const std::string& id : _playerDataStorageService.CurrentHero().EquippedMtx)
        MtxService::Instance->EquipMtx(id);
}

PlayerCharacter* HeroService::View() const {
    return _view.Get();
}

engine::Vec2 HeroService::Position() const {
    // Without a view this is the origin, so a caller that must tell the two apart has to check
    // View as well.
    return _view ? _view->Position() : engine::Vec2{};
}

AutoAttacker* HeroService::AutoAttacker() const {
    return _view ? _view->autoAttacker.Get() : nullptr;
}

engine::GameObject& HeroService::Transform() const {
    // This accessor and those below that return references need a bound view, as they have no way
    // to answer without one. Callers here test `_view` first or run where it is known to be set.
    return _view->GetObject();
}

engine::Collider& HeroService::MainCollider() const {
    return *_view->mainCollider;
}

MovementControl& HeroService::MovementControl() const {
    return *_view->movementControl;
}

AttackReceiver& HeroService::AttackReceiver() const {
    return *_view->attackReceiver;
}

PlayerAnimation& HeroService::PlayerAnimation() const {
    return *_view->playerAnimation;
}

SkinController& HeroService::SkinController() const {
    return *_view->skinController;
}

WingsController& HeroService::WingsController() const {
    return *_view->wingsController;
}

std::optional<WeaponType> HeroService::GetCurrentWeaponType() const {
    const auto stack = _playerDataStorageService.CurrentHero().equipment.GetOr(EquipmentType::Weapon1);
    // An empty slot and an item that is not equippable both give no weapon type.
    const auto* weapon = stack ? dynamic_cast<const EquippableItem*>(stack->Item) : nullptr;
    return weapon ? std::optional(weapon->weaponType) : std::nullopt;
}

void HeroService::ApplyWeapon(std::optional<WeaponType> type) {
    _weaponTypeDef = type;
    // The look comes from the saved equipment, while the type comes from the caller. The save must
    // therefore hold the new weapon before this runs, or the two will not match.
    const auto stack = _playerDataStorageService.CurrentHero().equipment.GetOr(EquipmentType::Weapon1);
    const auto* weapon = stack ? dynamic_cast<const EquippableItem*>(stack->Item) : nullptr;
    SkinController().SetHeldLook(weapon ? weapon->heldLook : nullptr);
    _view->autoAttacker->ApplyWeapon(type);
    // Read after the attacker has taken the weapon, since the range comes from it. The event
    // follows last, so listeners find the new range.
    AttackRange = _view->autoAttacker->AttackRange();
    OnChangedWeaponType.Raise();
}

void HeroService::WeaponChanged(WeaponType type) {
    // ApplyWeapon goes straight through the view, so a change without one is passed over.
    if (_view) ApplyWeapon(type);
}

void HeroService::PlayerStatsCollectionServiceOnChanged(Stat stat) {
    if (stat == Stat::MoveSpeed && _view) MovementControl().SetMoveSpeed(_playerStatsCollectionService.GetValue(stat));
    // A new maximum alters the pool although nothing was spent or filled, so the pool has to be
    // told.
    if (stat == Stat::MaxHp) HeroVitality.Hp.ForceUpdate();
    if (stat == Stat::MaxMana) HeroVitality.Mana.ForceUpdate();
}

bool HeroService::IsDown() const {
    // The animation counts too. Resurrect clears the flag before the scene changes, and the hero
    // should take no damage while still lying there.
    return isDead || (_view && PlayerAnimation().CurrentAnimationState() == HeroAnimation::Die);
}

void HeroService::TakeDamage(float amount) {
    if (IsDown()) return;
    // Does not call Die itself: a pool that runs empty raises OnEmpty, to which Die is subscribed.
    HeroVitality.Hp.TrySpend(amount, true);
    if (_view) _view->damageFlash->CallDamageFlash();
    AudioService::Instance->Play(Clip::DamageTaken);
}

void HeroService::HealToFull() {
    HeroVitality.Hp.Fill();
    HeroVitality.Mana.Fill();
}

void HeroService::Die() {
    // Keeps a second OnEmpty from logging and counting the same death twice.
    if (isDead) return;
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::PlayerDead, 1));
    _targetControlService->Clear();
    _targetControlService->Disable();
    if (_view) ShowDeath();
    isDead = true;
    // Comes after the flag is set, so that whoever handles the event finds the hero dead.
    EventManager::TriggerPlayerDead();
}

void HeroService::ShowDeath() {
    if (IDeathPanel::Instance) IDeathPanel::Instance->ShowAtPosition(Position());
    // Needs a view: Die checks for one before calling, and BindView has just set it.
    PlayerAnimation().Play(HeroAnimation::Die, true, true);
}

void HeroService::Resurrect() {
    // The pools are filled before the flag is cleared, so the hero is not counted alive with empty
    // health.
    HealToFull();
    isDead = false;
    // Undoes the Disable in Die. Without it the hero would return unable to target.
    _targetControlService->Enable();
    PositionerService::Instance->TryChangeScene(TownOf(engine::World::SceneName()), true);
}

void HeroService::StartAutoFight() {
    // A repeated start raises no event, whereas StopAutoFight clears the target and raises its
    // event each time.
    if (IsAutoFighting) return;
    IsAutoFighting = true;
    OnChangedAutoFight.Raise();
    MarkButton(BarButton::AutoFight, true);
}

void HeroService::StopAutoFight() {
    IsAutoFighting = false;
    MarkButton(BarButton::AutoFight, false);
    _targetControlService->Clear();
    OnChangedAutoFight.Raise();
}

bool HeroService::ToggleAutoFight() {
    // Clears the target in both directions: turning auto fight on begins with a fresh choice, and
    // turning it off ends the current pursuit. The button is not marked here; the caller gets the
    // new state back.
    _targetControlService->Clear();
    IsAutoFighting = !IsAutoFighting;
    OnChangedAutoFight.Raise();
    return IsAutoFighting;
}

}  // namespace game
