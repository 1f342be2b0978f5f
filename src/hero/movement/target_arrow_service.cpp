/*
 * Keeps a single arrow and moves it between targets instead of creating one for each. Both ways of
 * attaching it go through `Show`, which creates the arrow if there is none and answers false when
 * that fails. A scene load hides the arrow, or makes a new one if it is gone.
 */
#include "hero/movement/target_arrow_service.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "foundation/analytics/crash_reporting.h"
#include "foundation/signals.h"

namespace game {

TargetArrowService::TargetArrowService(engine::Prefab* arrowPrefab) : _arrowPrefab(arrowPrefab) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &TargetArrowService::HandleSceneLoaded);
}

void TargetArrowService::Initialize() {
    if (!_arrowPrefab) return CrashReporting::ReportNonFatal("TargetArrow: ArrowPrefab is null! Check inspector.");
    _arrowInstance = &_arrowPrefab->Instantiate();
    Disable();
}

void TargetArrowService::HandleSceneLoaded() {
    Disable();
    if (_arrowInstance || !_arrowPrefab) return;
    Initialize();
    engine::Log::Info("TargetArrow reinitialized after scene load.");
}

bool TargetArrowService::Show() {
    if (!_arrowInstance) Initialize();
    // `Initialize` leaves a new arrow hidden, so it is switched on only after that.
    if (_arrowInstance) _arrowInstance->SetActive(true);
    return static_cast<bool>(_arrowInstance);
}

void TargetArrowService::AttachToGameObject(engine::GameObject* attachTo) {
    if (!Show()) return;
    if (!attachTo) return CrashReporting::ReportNonFatal("TargetArrow: AttachToGameObject - 'attachTo' is null!");
    _arrowInstance->SetParent(attachTo);
    const auto* collider = attachTo->GetComponent<engine::Collider>();
    if (!collider) return CrashReporting::ReportNonFatal("TargetArrow: AttachToGameObject - No Collider2D found!");
    // A collider 2 units high and an arrow scale of 1 give a local height of 2.5.
    _arrowInstance->SetLocalPosition({0, collider->Bounds().height * _arrowInstance->Scale().y + 0.5f});
}

void TargetArrowService::AttachToWorldPos(engine::Cell cell) {
    if (!Show()) return;
    // Detached first, so the arrow stops following an earlier object. Cell (3, 1) then puts it at
    // (3.5, 1.5).
    _arrowInstance->SetParent(nullptr);
    _arrowInstance->SetPosition(cell.Corner() + engine::Vec2{0.5f, 0.5f});
}

void TargetArrowService::Disable() {
    if (_arrowInstance) _arrowInstance->SetActive(false);
}

}  // namespace game
