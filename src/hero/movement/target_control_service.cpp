#include "hero/movement/target_control_service.h"

#include "economy/loot/loot_item.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_router.h"
#include "foundation/signals.h"
#include "hero/combat/auto_attacker.h"
#include "hero/hero_service.h"
#include "hero/movement/movement_control.h"
#include "hero/movement/path_finder_service.h"
#include "hero/movement/tap_area.h"
#include "hero/movement/target_arrow_service.h"
#include "hero/view/player_character.h"
#include "progression/tutorial/direction_fairy.h"
#include "progression/tutorial/fairy_receiver.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/gathering/gathering_interactable.h"

namespace game {

using engine::Cell;
using engine::Vec2;

namespace {

/// In seconds between a press and its release, as the input's own stamps have them: a slow frame adds nothing.
constexpr float MaxTapTime = 0.2f;
/// In screen pixels.
constexpr float MaxTapDistance = 30;
/// In world units: how far from a tap the names of objects are looked for, which stand less than this over them.
constexpr float NameReach = 3;
/// In world units: how far from an enemy a tap still takes it, about a fingertip's width.
constexpr float TouchSlop = 0.45f;

/// The tutorial's overlay lets taps through to the world, but not where the interface lies beneath it.
bool IsOverInterface(Vec2 screenPoint) {
    const Vec2 point = engine::ui::ScreenToPanel(screenPoint);
    for (engine::ui::Document* document : engine::ui::Documents()) {
        if (!document->IsActive() || document->panelName == "TutorialPanelSettings") continue;
        document->Refresh();
        if (engine::ui::PointerRouter::Pick(*document, point)) return true;
    }
    return false;
}

std::optional<Vec2> TouchedWorldPoint(Vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || IsOverInterface(screenPoint)) return {};
    return camera->ScreenToWorld(screenPoint);
}

/// A tap that began on the guidance hand goes to what the hand pointed at, and not to the ground under the finger.
std::optional<Vec2> TappedWorldPoint(Vec2 screenPoint, bool pressedOnHand, const engine::Collider* pointedAt) {
    const DirectionFairy* fairy = DirectionFairy::Instance;
    if (!pressedOnHand) {
        if (!fairy || !fairy->IsOnHand(engine::ui::ScreenToPanel(screenPoint))) return TouchedWorldPoint(screenPoint);
        pointedAt = fairy->Receiver();
    }
    if (pointedAt) return pointedAt->Bounds().Center();
    return {};
}

}  // namespace

TargetControlService::TargetControlService(engine::InputActionAsset& actions, TargetArrowService& targetArrowService,
                                           HeroService& heroService)
    : _heroService(heroService),
      _targetArrowService(targetArrowService),
      _pressAction(actions.FindAction("Main", "TouchPress")),
      _positionAction(actions.FindAction("Main", "TouchPosition")) {
    heroService.SetTargetControlService(*this);
    heroService.OnArrivedAction.Subscribe(this, &TargetControlService::MovementControlOnArrived);
    engine::SignalBus::Instance->Subscribe<PlayerViewBindSignal>(
        this, [this](const PlayerViewBindSignal& signal) { HandlePlayerViewBind(*signal.View); });
    _interactionControl.TargetRemoved.Subscribe(this, [this] { InteractionTarget = nullptr; });
    _pressAction.Started.Subscribe(this, &TargetControlService::OnPressStarted);
    _pressAction.Canceled.Subscribe(this, &TargetControlService::OnPressCanceled);
}

void TargetControlService::HandlePlayerViewBind(PlayerCharacter& view) {
    _playerMeleeSwing = view.GetComponentInChildren<PlayerMeleeSwing>(true);
    _playerCollider = _playerMeleeSwing->GetComponent<engine::BoxCollider>();
}

void TargetControlService::Enable() {
    _pressAction.Enable();
    _positionAction.Enable();
}

void TargetControlService::Disable() {
    _pressAction.Disable();
    _positionAction.Disable();
    _touchStart.reset();
    _pendingTap.reset();
}

void TargetControlService::OnPressStarted() {
    const Vec2 position = _positionAction.ReadPosition();
    const DirectionFairy* fairy = DirectionFairy::Instance;
    const bool onHand = fairy && fairy->IsOnHand(engine::ui::ScreenToPanel(position));
    _touchStart = Touch{_pressAction.ReadTime(), position, onHand, onHand ? fairy->Receiver() : nullptr};
    _touchTookLoot = false;
}

void TargetControlService::OnPressCanceled() {
    const std::optional<Touch> start = std::exchange(_touchStart, std::nullopt);
    if (!start || _heroService.isDead || !_heroService.View()) return;
    const Vec2 position = _positionAction.ReadPosition();
    const auto held = static_cast<float>(_pressAction.ReadTime() - start->time);
    if (held > MaxTapTime || engine::Distance(position, start->position) > MaxTapDistance) return;
    _pendingTap = TappedWorldPoint(position, start->onHand, start->pointedAt.Get());
}

void TargetControlService::HandleTap(Vec2 point) {
    _heroService.AutoAttacker()->AttackTimerByTarget = 0;
    if (!TrySelectObjectAt(point)) WalkToGroundAt(point);
}

bool TargetControlService::TrySelectObjectAt(Vec2 point) {
    const engine::Collider* chosen = ObjectTappedAt(point);
    if (!chosen) return false;
    InteractionTarget = nullptr;
    Stop(false);
    SetTarget(chosen->GetComponent<IInteractable>(), false);
    _targetArrowService.AttachToGameObject(&chosen->GetObject());
    return true;
}

const engine::Collider* TargetControlService::ObjectTappedAt(Vec2 point) {
    const auto interactable = [](const engine::Collider* collider) {
        return collider->GetComponent<IInteractable>() != nullptr;
    };
    for (const engine::Collider* collider : engine::Physics::OverlapPoint(point, {"NPC", "Enemy"})) {
        if (interactable(collider)) return collider;
    }
    // Then a name, which stands for what it names, and the room between the two.
    const std::vector<engine::Collider*> near = engine::Physics::OverlapCircle(point, NameReach, {"NPC", "Enemy"});
    for (const engine::Collider* collider : near) {
        if (interactable(collider) && TapArea(*collider).Contains(point)) return collider;
    }
    // Then the nearest enemy within a fingertip's width: one on the move has left the point it was tapped at.
    const engine::Collider* nearestEnemy = nullptr;
    float nearest = TouchSlop;
    for (const engine::Collider* collider : near) {
        if (!collider->GetComponent<EnemyNpcController>() || !interactable(collider)) continue;
        const engine::Rect bounds = collider->Bounds();
        const Vec2 closest{engine::Clamp(point.x, bounds.x, bounds.Max().x),
                           engine::Clamp(point.y, bounds.y, bounds.Max().y)};
        if (const float distance = engine::Distance(point, closest); distance <= nearest) {
            nearest = distance;
            nearestEnemy = collider;
        }
    }
    return nearestEnemy;
}

void TargetControlService::WalkToGroundAt(Vec2 point) {
    const LookupType lookup = point.y > _heroService.Position().y ? LookupType::Up : LookupType::Down;
    const std::optional<Cell> tile = PathFinderService::Instance->GetTileAtPostion(point, lookup);
    if (!tile) return;
    InteractionTarget = nullptr;
    Stop(false);
    _movementTarget = *tile + Cell{0, 1};
    _targetArrowService.AttachToWorldPos(*_movementTarget);
}

void TargetControlService::SetTarget(IInteractable* target, bool automatic) {
    if (!target) return;
    _interactionDistance = 0;
    // What the player chose stays chosen until its interaction is over; a closed portal ends its own at once.
    const bool mayBeReplaced = !InteractionTarget || InteractionTarget.As<EnemyNpcController>() ||
                               InteractionTarget.As<GatheringInteractable>();
    if (automatic && !mayBeReplaced) return;

    InteractionTarget = target;
    const AutoAttacker* attacker = _heroService.AutoAttacker();
    if (attacker && InteractionTarget.As<IAutoAttackable>() && !InteractionTarget.As<GatheringInteractable>()) {
        _interactionDistance = attacker->AttackRange();
    }
    const auto* component = InteractionTarget.As<engine::Component>();
    _targetTransform = &component->GetObject();
    _interactionTargetCollider = component->GetComponent<engine::Collider>();
}

void TargetControlService::Update() {
    const std::optional<Vec2> tap = std::exchange(_pendingTap, std::nullopt);
    const PlayerCharacter* view = _heroService.View();
    if (!view) return;
    // A quick tap can begin and end within one frame.
    if ((tap || _pressAction.IsPressed()) && CollectLootUnderFinger()) _touchTookLoot = true;
    // A tap on loot that lies before a portal or a character is meant for the loot alone.
    if (tap && !std::exchange(_touchTookLoot, false)) HandleTap(*tap);
    if (view->autoAttacker->AttackTimerByTarget > 0) return;

    if (const std::optional<Cell> cell = GetTarget()) {
        view->movementControl->SetTarget(*cell);
        ChangedTarget.Raise();
    }
}

bool TargetControlService::CollectLootUnderFinger() {
    const std::optional<Vec2> point = TouchedWorldPoint(_positionAction.ReadPosition());
    if (!point) return false;
    bool collected = false;
    for (const engine::Collider* collider : engine::Physics::OverlapPoint(*point)) {
        // Loot that a full bag cannot take was still what the finger went for.
        auto* loot = collider->GetComponent<LootItem>();
        if (loot && loot->Collect(true) != CollectResult::NotPickable) collected = true;
    }
    return collected;
}

std::optional<Cell> TargetControlService::GetTarget() {
    if (_movementTarget) return _movementTarget;
    if (!InteractionTarget || !_targetTransform) return {};
    if (_interactionTargetCollider && CanHit()) {
        Interact();
        return {};
    }
    const Vec2 position = _targetTransform->Position();
    return Cell{engine::RoundToInt(position.x), engine::RoundToInt(position.y)};
}

bool TargetControlService::CanHit() const {
    const engine::Rect bounds = _interactionTargetCollider->Bounds();
    const Vec2 hero = _heroService.Position();
    // The margin keeps a collider that starts exactly at the feet from being rounded down to the row below.
    if (std::abs(hero.y - std::floor(bounds.y + 0.001f)) > 0.01f) return false;

    const float offset = InteractionTarget->MovementOffset(_playerMeleeSwing->timeBeforeStart);
    const float reach = _playerCollider->size.x + _interactionDistance - 0.1f;
    // Inside a wide target, such as a boss, both edges can be out of reach although the target is not.
    return hero.x > offset + bounds.x - reach && hero.x < offset + bounds.Max().x + reach;
}

void TargetControlService::Interact() {
    _heroService.MovementControl().RotateTo(_targetTransform->Position());
    _interactionControl.Interact(*InteractionTarget);
    Stop(false);
}

void TargetControlService::Clear() {
    _targetArrowService.Disable();
    InteractionTarget = nullptr;
    _targetTransform = nullptr;
    Stop(true);
}

void TargetControlService::Stop(bool force) {
    _interactionControl.Stop(InteractionTarget.Get());
    if (const PlayerCharacter* view = _heroService.View()) view->movementControl->Stop(force);
    _movementTarget.reset();
}

void TargetControlService::MovementControlOnArrived() {
    _movementTarget.reset();
    _targetArrowService.Disable();
}

std::optional<std::string> TargetControlService::GetTargetFairyName() const {
    const auto* component = InteractionTarget.As<engine::Component>();
    const auto* marker = component ? component->GetComponentInChildren<FairyReceiver>() : nullptr;
    return marker ? std::optional(marker->uniqueName) : std::nullopt;
}

}  // namespace game
