/*
 * Enters the engine's file loaders and content types in the given Resources. Loaders are chosen by
 * file extension, while the other types are listed under a name.
 */
#include "engine/scene/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/render/world_text.h"
#include "engine/scene/prefab.h"

namespace engine {

void RegisterEngineTypes(Resources& resources) {
    resources.AddLoader(".svg",
                        [](const auto& file, const auto& text) { return std::make_unique<Sprite>(file, text); });
    // The clip is made without its file's name or text, unlike a sprite, which is built from both.
    resources.AddLoader(".score", [](const auto&, const auto&) { return std::make_unique<AudioClip>(); });

    ContentTypes& types = resources.Types();
    // The string is what content writes to get the type, so changing one breaks the content that
    // uses it. Sprite and AudioClip are not in the list, since they come from the loaders above.
    types.Add<Prefab>("Prefab");
    types.Add<SceneAsset>("Scene");
    types.Add<AnimatorController>("AnimatorController");
    types.Add<InputActionAsset>("InputActionAsset");

    types.Add<Animator>("Animator");
    types.Add<AudioSource>("AudioSource");
    types.Add<Backdrop>("Backdrop");
    types.Add<BoxCollider>("BoxCollider");
    types.Add<Camera>("Camera");
    types.Add<CircleCollider>("CircleCollider");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<Particles>("Particles");
    types.Add<PolygonCollider>("PolygonCollider");
    types.Add<Rigidbody>("Rigidbody");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<TileGrid>("TileGrid");
    types.Add<Tilemap>("Tilemap");
    types.Add<WorldBar>("WorldBar");
    types.Add<WorldText>("WorldText");
}

}  // namespace engine
