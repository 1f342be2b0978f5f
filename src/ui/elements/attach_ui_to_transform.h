#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps the corner of its object's `UIDocument` over a world object. The layout hangs its content from that corner,
/// as the theme's class "anchored" does.
class AttachUiToTransform : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetPosition();

    /// Its own object when empty.
    engine::Handle<engine::GameObject> target;
    /// Otherwise it is placed once, at the end of its first frame.
    bool followTransform = true;

private:
    void Start() override;
    void LateUpdate() override;
    engine::Routine PlaceAtEndOfFrame();
};

}  // namespace game
