#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts an update on its first frame, if one is out.
class InAppUpdate : public engine::Component {
private:
    void Start() override;
};

}  // namespace game
