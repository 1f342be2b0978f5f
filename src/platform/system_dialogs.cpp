/*
 * Queues questions and raises `OnChanged` only when the one at the front changes.
 */
#include "platform/system_dialogs.h"

#include <utility>

namespace platform {

void SystemDialogs::Ask(SystemDialog dialog) {
    _waiting.push_back(std::move(dialog));
    if (_waiting.size() == 1) OnChanged.Raise();
}

void SystemDialogs::Answer(bool accepted) {
    if (_waiting.empty()) return;
    // Moved out before the pop destroys the dialog, and called last, so that it may itself call
    // `Ask`.
    const auto onAnswer = std::move(_waiting.front().onAnswer);
    _waiting.pop_front();
    OnChanged.Raise();
    if (onAnswer) onAnswer(accepted);
}

}  // namespace platform
