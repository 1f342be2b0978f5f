#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

/// How the pointer presents its target.
struct PointerStyle {
    /// Empty for no text.
    std::string Instructions;
    /// The hand and the text are above the target, not below it.
    bool AtTop = false;
    /// Taps outside the target are blocked.
    bool Blocking = false;
    /// The text stands level with the target and beside the hand, towards the middle of the screen, rather than
    /// beyond the hand: in a list, the text beyond the hand would cover the next entries.
    bool Aside = false;
};

/// The tutorial's overlay: it darkens all but one rectangle, and shows a tapping hand and an instruction beside it.
class CursorUI : public engine::Component {
public:
    void Validate(engine::Problems& problems) override;

    /// The rectangle is in panel units.
    void Show(const engine::Rect& target, const PointerStyle& style);
    void Stop();
    /// Whether the point, in panel units, lies on the hand or on its instruction while they show.
    bool IsOnPointer(engine::Vec2 point) const;
    /// The hand and its instruction let taps through for a moment, so that a tap sent on to the target under them
    /// reaches it rather than the hand again.
    void LetTapsThrough();

    /// The hand or its instruction was tapped. They take the tap, so that it does not reach what they cover.
    engine::Event<> PointerTapped;

protected:
    void Awake() override;
    void Start() override;

private:
    void PlacePointer(const engine::Rect& target, const PointerStyle& style);
    engine::Routine TakeTapsAgain();

    engine::ui::Element* _fadeContainer = nullptr;
    engine::ui::Element* _fade = nullptr;
    engine::ui::Element* _pointer = nullptr;
    engine::ui::Element* _cursor = nullptr;
    engine::ui::Label* _instructions = nullptr;
    engine::ui::Element* _blockerTop = nullptr;
    engine::ui::Element* _blockerBottom = nullptr;
    engine::ui::Element* _blockerLeft = nullptr;
    engine::ui::Element* _blockerRight = nullptr;
    engine::RoutineHandle _takingTapsAgain;
};

}  // namespace game
