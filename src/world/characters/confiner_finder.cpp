#include "world/characters/confiner_finder.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game {

using namespace engine;

void ConfinerFinder::Awake() {
    // The hero is bound by an earlier listener of the same load, and the camera's first jump must be confined too.
    FindConfiner();
    World::SceneLoaded.Subscribe(this, &ConfinerFinder::FindConfiner);
}

void ConfinerFinder::FindConfiner() {
    const GameObject* object = World::FindWithTag("CameraConfiner");
    const auto* polygon = object ? object->GetComponent<PolygonCollider>() : nullptr;
    if (polygon) RequireComponent<Camera>().confiner = polygon->Bounds();
}

void ConfinerFinder::ApplyView(GameObject* view) {
    RequireComponent<Camera>().Follow(view);
}

}  // namespace game
