/*
 * Walks a label through four timed states, one style class at a time, and removes it after about
 * 2.9 seconds (100 + 700 + 100 + 2000 ms).
 */
#include "screens/items/animated_text.h"

namespace game {

namespace {

struct AnimationState {
    const char* styleClass;
    int milliseconds;
};

constexpr AnimationState States[] = {
    {"initialState", 100}, {"firstAnimationState", 700}, {"secondAnimationState", 100}, {"thirdAnimationState", 2000}};

}  // namespace

AnimatedText::AnimatedText(std::string_view text) : Label(text) {
    AddStyleSheet("Styles/AnimatedText");
    EnterState(0);
}

void AnimatedText::EnterState(std::size_t index) {
    // The chain ends here, before States could be indexed past its last entry.
    if (index == std::size(States)) return RemoveFromParent();
    if (index > 0) RemoveClass(States[index - 1].styleClass);
    AddClass(States[index].styleClass);
    Schedule(States[index].milliseconds, [this, index] { EnterState(index + 1); });
}

}  // namespace game
