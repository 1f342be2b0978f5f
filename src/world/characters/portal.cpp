#include "world/characters/portal.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "foundation/game_service.h"
#include "foundation/scenes/positioner_service.h"
#include "progression/tutorial/fairy_receiver.h"
#include "world/characters/interactable_text.h"

namespace game {

namespace {

/// The guidance pointer must not invite taps on a portal that is still closed.
void AllowPointer(const Portal& portal, bool allowed) {
    if (auto* receiver = portal.GetComponent<FairyReceiver>()) receiver->SetEnabled(allowed);
}

}  // namespace

void Portal::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("sceneName", sceneName);
    fields("opened", opened);
    fields("haveFrame", haveFrame);
}

void Portal::Validate(engine::Problems& problems) {
    if (!sceneName.empty() && !engine::World::HasScene(sceneName))
        problems.Add("a portal leads to no scene: " + sceneName);
    if (!GetComponent<engine::Animator>() || !GetComponent<InteractableText>()) {
        problems.Add("a portal needs an Animator and an InteractableText");
    }
}

void Portal::Start() {
    if (opened || GameService::Instance->IsDebug()) Open();
    RequireComponent<engine::Animator>().SetBool("haveFrame", haveFrame);
}

void Portal::Open() {
    opened = true;
    AllowPointer(*this, true);
    RequireComponent<InteractableText>().Hide();
    RequireComponent<engine::Animator>().SetBool("opened", true);
}

void Portal::Close() {
    if (GameService::Instance->IsDebug()) return;
    opened = false;
    AllowPointer(*this, false);
    RequireComponent<InteractableText>().Show();
    RequireComponent<engine::Animator>().SetBool("opened", false);
}

void Portal::SetDescription(const std::string& text) {
    RequireComponent<InteractableText>().Set(text);
}

void Portal::Interact() {
    // A closed portal has nothing to do for the hero, who is then free to fight again, but the way stays shut.
    InteractionComplete.Raise();
    if (opened) PositionerService::Instance->TryChangeScene(sceneName, false);
}

}  // namespace game
