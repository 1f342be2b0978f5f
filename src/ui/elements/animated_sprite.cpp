/*
 * Plays a numbered list of sprites as a looping animation. The element reads its frames and pace
 * from attributes, and the controller finds such elements in its document at `Start`, readies
 * them, and then steps each on its own timer from `Update`.
 */
#include "ui/elements/animated_sprite.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/ui/ui_document.h"

namespace game {

AnimatedSpriteElement::AnimatedSpriteElement() : _dummyImage(Add("grow")) {}

void AnimatedSpriteElement::ReadAttributes(engine::ui::Attributes& attributes) {
    // Left out, it is 0, and the element then moves on at every `Update`.
    FrameRate = attributes.Float("frame-rate").value_or(0);
    _dummyImage->SetImage(attributes.Image("sprite1"));
    // Gaps are skipped: "sprite1" and "sprite3" alone make an animation of two frames.
    for (int number = 1; number <= MaxFrames; ++number) {
        if (const auto* sprite = attributes.Image("sprite" + std::to_string(number))) _sprites.push_back(sprite);
    }
}

void AnimatedSpriteElement::LoadSprites() {
    _dummyImage->SetDisplay(false);
    _hasFrames = !_sprites.empty();
}

void AnimatedSpriteElement::UpdateFrame() {
    // Also keeps the remainder below from dividing by zero.
    if (!_hasFrames) return;
    // Three sprites run 0, 1, 2 and back to 0.
    _currentFrame = (_currentFrame + 1) % _sprites.size();
    SetImage(_sprites[_currentFrame]);
}

void AnimatedSpriteController::Start() {
    for (auto* element : RequireComponent<engine::ui::UIDocument>().Root()->QAll<AnimatedSpriteElement>()) {
        element->LoadSprites();
        if (!element->HasFrames()) engine::Log::Warning("AnimatedSpriteElement not found or has no frames.");
        _animations.push_back({Share(element)});
    }
}

void AnimatedSpriteController::Update() {
    for (auto& [element, timer] : _animations) {
        timer += engine::Time::Delta();
        if (timer < element->FrameRate) continue;
        // The excess is dropped: at 0.1 seconds a frame and steps of 0.06, frames change at 0.12
        // and 0.24.
        timer = 0;
        element->UpdateFrame();
    }
}

}  // namespace game
