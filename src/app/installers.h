#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class DidoriLinks;

/// The installer of "_preInit": checks the analytics, and goes on to "_init" whatever comes of that.
class FirebaseInstaller : public engine::Component {
protected:
    void Start() override;
};

/// The installer of "_init": prepares the screens, then starts the clock and the start sequence. It is the scene's
/// first object, so that the screens are set up ahead of their own `Awake`.
class SceneInstaller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Install() override;
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Handle<engine::GameObject>> _presetsList;
    engine::Handle<DidoriLinks> _didoriLinks;
};

/// The installer of every gameplay scene: registers its portals and its spawn point.
class EverySceneInstaller : public engine::Component {
protected:
    void Install() override;
};

}  // namespace game
