#include "progression/tutorial/cursor_ui.h"

#include <algorithm>
#include <array>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_document.h"
#include "world/layout_check.h"

namespace game {

namespace {

using engine::ui::Prop;
using engine::ui::Px;

/// The side of the fade element, whose border leaves room in its middle for the light.
constexpr float FadeSize = 5000;
constexpr float HoleMargin = 5;
/// The light is a soft oval, which must be this much larger than the target to show all of it.
constexpr float LightScale = 1.5f, LightMargin = 110;
constexpr int FirstTapDelayMs = 1000;
/// How far from the panel's sides the hand's and the instruction's middles are kept.
constexpr float HandInset = 60, InstructionsInset = 300;
/// The room that the hand and the instruction take above or below the target.
constexpr float PointerHeight = 220;
/// Between the hand and its instruction, and how far the two reach into the target, as the style sheet has them.
constexpr float StackGap = 14, StackReach = 44;

void Place(engine::ui::Element& element, const engine::Rect& box) {
    element.SetStyle(Prop::Left, Px(box.x));
    element.SetStyle(Prop::Top, Px(box.y));
    element.SetStyle(Prop::Width, Px(box.width));
    element.SetStyle(Prop::Height, Px(box.height));
}

void SetBorders(engine::ui::Element& element, float horizontal, float vertical) {
    element.SetStyle(Prop::BorderLeft, Px(horizontal));
    element.SetStyle(Prop::BorderRight, Px(horizontal));
    element.SetStyle(Prop::BorderTop, Px(vertical));
    element.SetStyle(Prop::BorderBottom, Px(vertical));
}

}  // namespace

void CursorUI::Validate(engine::Problems& problems) {
    RequireElements(*this, problems,
                    {"container", "fade", "pointer", "cursor", "instructions", "blocker-top", "blocker-bottom",
                     "blocker-left", "blocker-right"});
}

void CursorUI::Awake() {
    const engine::ui::Element& root = *RequireComponent<engine::ui::UIDocument>().Root();
    _fadeContainer = root.Require("container");
    _fade = _fadeContainer->Require("fade");
    _pointer = root.Require("pointer");
    _cursor = root.Require("cursor");
    _instructions = root.Require<engine::ui::Label>("instructions");
    _blockerTop = root.Require("blocker-top");
    _blockerBottom = root.Require("blocker-bottom");
    _blockerLeft = root.Require("blocker-left");
    _blockerRight = root.Require("blocker-right");
    for (engine::ui::Element* element : {_cursor, static_cast<engine::ui::Element*>(_instructions)}) {
        element->SetPickable(true);
        element->OnClick(this, [this] { PointerTapped.Raise(); });
    }
}

void CursorUI::Start() {
    const auto changePose = [this] { _cursor->EnableClass("tapRotateDown", !_cursor->HasClass("tapRotateDown")); };
    _cursor->OnTransitionEnd(this, [changePose](std::string_view property) {
        if (property == "translate") changePose();
    });
    _cursor->Schedule(FirstTapDelayMs, changePose);
}

void CursorUI::Show(const engine::Rect& target, const PointerStyle& style) {
    _fadeContainer->SetStyle(Prop::Left, Px(target.Center().x));
    _fadeContainer->SetStyle(Prop::Top, Px(target.Center().y));
    _fadeContainer->EnableClass("blocking", style.Blocking);
    _fadeContainer->AddClass("active");

    const float vertical = (FadeSize - target.height) * 0.5f - HoleMargin;
    const float horizontal = (FadeSize - target.width) * 0.5f - HoleMargin;
    const engine::Vec2 light = target.Size() * LightScale + engine::Vec2{LightMargin, LightMargin};
    SetBorders(*_fade, std::round((FadeSize - light.x) * 0.5f), std::round((FadeSize - light.y) * 0.5f));
    // Around a target that is out of sight the shade has no hole to show, and would end in the middle of the screen.
    const engine::Vec2 panel = engine::ui::PanelSize();
    _fade->SetDisplay(target.Overlaps({0, 0, panel.x, panel.y}));

    // The blockers' frame starts at the target's top left corner.
    _blockerTop->Parent()->SetTranslate(target.Size() * -0.5f);
    Place(*_blockerTop, {-horizontal, -vertical, FadeSize, vertical});
    Place(*_blockerBottom, {-horizontal, target.height, FadeSize, vertical});
    Place(*_blockerLeft, {-horizontal, -vertical, horizontal, FadeSize});
    Place(*_blockerRight, {target.width, -vertical, horizontal, FadeSize});

    PlacePointer(target, style);
    if (!style.Instructions.empty()) _instructions->SetText(style.Instructions);
    _instructions->SetDisplay(!style.Instructions.empty());
}

// The hand stays on the screen even when its target does not, and so shows which way to go.
void CursorUI::PlacePointer(const engine::Rect& target, const PointerStyle& style) {
    const bool atTop = style.AtTop;
    const engine::Vec2 panel = engine::ui::PanelSize();
    const engine::Vec2 center = target.Center();
    const engine::Vec2 tip{engine::Clamp(center.x, HandInset, panel.x - HandInset),
                           atTop ? engine::Clamp(target.y, PointerHeight, panel.y)
                                 : engine::Clamp(target.Max().y, 0.f, panel.y - PointerHeight)};
    _pointer->EnableClass("atTop", atTop);
    _pointer->EnableClass("pastLeft", target.Max().x < 0);
    _pointer->EnableClass("pastRight", target.x > panel.x);
    _pointer->SetTranslate(tip - center);
    if (!style.Aside) {
        _instructions->SetTranslate({engine::Clamp(tip.x, InstructionsInset, panel.x - InstructionsInset) - tip.x, 0});
        return;
    }
    // Level with the target, beside the hand: the next entries, which the hand reaches over, stay clear. The stack
    // puts the text beyond the hand; the sizes are those of the last layout, which the next placement has right.
    const engine::Vec2 hand = _cursor->WorldRect().Size(), words = _instructions->WorldRect().Size();
    const float side = tip.x < panel.x / 2 ? 1.f : -1.f;
    const float across = side * (hand.x / 2 + StackGap + words.x / 2);
    const float beyond = hand.y + StackGap + words.y / 2 - StackReach;
    _instructions->SetTranslate({across, atTop ? target.height / 2 + beyond : -target.height / 2 - beyond});
}

bool CursorUI::IsOnPointer(engine::Vec2 point) const {
    if (!_fadeContainer->HasClass("active")) return false;
    return std::ranges::any_of(std::array<engine::ui::Element*, 2>{_cursor, _instructions},
                               [point](engine::ui::Element* element) { return element->WorldRect().Contains(point); });
}

void CursorUI::LetTapsThrough() {
    for (engine::ui::Element* element : {_cursor, static_cast<engine::ui::Element*>(_instructions)}) {
        element->SetPickable(false);
    }
    _takingTapsAgain.Stop();
    _takingTapsAgain = StartRoutine(TakeTapsAgain());
}

engine::Routine CursorUI::TakeTapsAgain() {
    // A queued tap is dispatched within the next frame; the second wait makes sure it has been.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    for (engine::ui::Element* element : {_cursor, static_cast<engine::ui::Element*>(_instructions)}) {
        element->SetPickable(true);
    }
}

void CursorUI::Stop() {
    SetBorders(*_fade, 0, 0);
    _fadeContainer->RemoveClass("active");
}

}  // namespace game
