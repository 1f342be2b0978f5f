#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace game {

class IPopup;

/// Keeps the screens below it alive across scenes, and tells apart those of a shared class. A screen that is the only
/// one of its class is reached through its port.
class DidoriLinks : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<IPopup> talentResetPopup, resetPopup;

protected:
    void Awake() override;
};

/// How services reach the `DidoriLinks`, which exist from the "_init" scene on.
class DidoriService : public engine::Service, public engine::Published<DidoriService> {
public:
    engine::Handle<DidoriLinks> didoriLinks;
};

}  // namespace game
