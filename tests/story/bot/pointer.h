#pragma once

namespace story {

class Hands;

/// Taps where the guidance pointer points, or on its hand when that is beyond the screen. False when there is none.
bool TapPointer(Hands& hands);
/// Taps the hand itself, as a newcomer does, which hands the tap on to its target. False when there is none.
bool TapHand(Hands& hands);
/// Whether a lesson takes no tap but the one that it points at.
bool IsLessonInsisting();

}  // namespace story
