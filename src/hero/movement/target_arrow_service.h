#pragma once

#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

/// Owns the marker that shows what the hero is heading for.
class TargetArrowService : public engine::Service, public engine::Published<TargetArrowService> {
public:
    explicit TargetArrowService(engine::Prefab* arrowPrefab);

    void Initialize() override;
    /// Hangs it over the object, which it then follows.
    void AttachToGameObject(engine::GameObject* attachTo);
    void AttachToWorldPos(engine::Cell cell);
    void Disable();

private:
    void HandleSceneLoaded();
    /// False when there is no arrow to show.
    bool Show();

    engine::Prefab* _arrowPrefab;
    /// Goes with whatever it hangs over, and is then made again.
    engine::Handle<engine::GameObject> _arrowInstance;
};

}  // namespace game
