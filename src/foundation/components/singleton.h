#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps its object alive across scenes. Only for scenes that load once.
class Singleton : public engine::Component {
protected:
    void Awake() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace game
