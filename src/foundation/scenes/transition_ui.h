#pragma once

#include "engine/core/published.h"
#include "engine/scene/component.h"

namespace game {

/// The overlay that covers the screen during a change of scene. Its look and its pace are the style sheet's.
class TransitionUI : public engine::Component, public engine::Published<TransitionUI> {
public:
    /// Covers the screen.
    void FadeIn();
    void FadeOut();
};

}  // namespace game
