#include "world/characters/npc_controller.h"

#include "hero/hero_service.h"
#include "world/characters/interactable_text.h"

namespace game {

void NpcController::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("interactingDistance", interactingDistance);
    fields("controller", controller);
}

void NpcController::Interact() {
    // Showing a window ends every other interaction; this one begins with it, and the hero stays chosen to it.
    _opening = true;
    if (controller) controller->ShowUiWindow();
    _opening = false;
    _isInteracting = true;
}

void NpcController::StopInteraction() {
    if (_opening) return;
    _isInteracting = false;
    if (controller) controller->HideUiWindow();
    InteractionComplete.Raise();
}

void NpcController::Update() {
    if (!_isInteracting) return;
    // Over once the player closes the window or the hero walks away; a character without a window is done at once.
    const bool windowOpen = controller && controller->IsOpen();
    if (!windowOpen || engine::Distance(Position(), HeroService::Instance->Position()) > interactingDistance) {
        StopInteraction();
    }
}

void OpenableNpcContoller::Validate(engine::Problems& problems) {
    if (!GetComponent<InteractableText>()) problems.Add(ObjectName() + " needs an InteractableText");
}

void OpenableNpcContoller::Awake() {
    _interactableText = &RequireComponent<InteractableText>();
}

void OpenableNpcContoller::Interact() {
    if (_opened) NpcController::Interact();
}

void OpenableNpcContoller::Open() {
    _interactableText->Hide();
    _opened = true;
}

void OpenableNpcContoller::SetDescription(const std::string& text) {
    _interactableText->Set(text);
}

}  // namespace game
