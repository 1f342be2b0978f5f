#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"

namespace game {

/// Plays the drawings of its attributes "sprite1" to "sprite60" in turn, driven by an `AnimatedSpriteController`.
class AnimatedSpriteElement : public engine::ui::Element {
public:
    static constexpr int MaxFrames = 60;

    AnimatedSpriteElement();

    /// Swaps the still preview of the first drawing for the animation.
    void LoadSprites();
    void UpdateFrame();
    bool HasFrames() const { return _hasFrames; }
    void ReadAttributes(engine::ui::Attributes& attributes) override;

    /// Seconds for each frame.
    float FrameRate = 0;

private:
    Element* _dummyImage;
    std::vector<const engine::Sprite*> _sprites;
    std::size_t _currentFrame = 0;
    bool _hasFrames = false;
};

/// Advances the animated elements of the `UIDocument` on its object, each on a timer of its own.
class AnimatedSpriteController : public engine::Component {
private:
    struct Animation {
        engine::ui::Ref<AnimatedSpriteElement> element;
        float timer = 0;
    };

    void Start() override;
    void Update() override;

    std::vector<Animation> _animations;
};

}  // namespace game
