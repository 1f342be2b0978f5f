#include "world/characters/confiner_finder.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game {

void ConfinerFinder::Awake() {
    // The hero is bound by an earlier listener of the same load, and the camera's first jump must be confined too.
    FindConfiner();
    engine::World::SceneLoaded.Subscribe(this, &ConfinerFinder::FindConfiner);
}

void ConfinerFinder::FindConfiner() {
    const engine::GameObject* object = engine::World::FindWithTag("CameraConfiner");
    const auto* polygon = object ? object->GetComponent<engine::PolygonCollider>() : nullptr;
    if (polygon) RequireComponent<engine::Camera>().confiner = polygon->Bounds();
}

void ConfinerFinder::ApplyView(engine::GameObject* view) {
    RequireComponent<engine::Camera>().Follow(view);
}

}  // namespace game
