#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace platform {

/// A question that a phone would put in a dialog of its own.
struct SystemDialog {
    std::string title;
    std::string text;
    /// Smaller print under the text.
    std::string note;
    std::string acceptLabel;
    std::string declineLabel;
    std::function<void(bool accepted)> onAnswer;
};

/// The questions of the local stand-ins, waiting for whoever draws them. One is shown at a time.
class SystemDialogs {
public:
    engine::Event<> OnChanged;

    void Ask(SystemDialog dialog);
    /// Null when there is nothing to show.
    const SystemDialog* Current() const { return _waiting.empty() ? nullptr : &_waiting.front(); }
    void Answer(bool accepted);

private:
    std::deque<SystemDialog> _waiting;
};

}  // namespace platform
