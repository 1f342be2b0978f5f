#pragma once

#include "engine/ui/label.h"

namespace game {

/// A passing remark: a label that steps through the states that "Styles/AnimatedText" animates, then removes itself.
class AnimatedText : public engine::ui::Label {
public:
    explicit AnimatedText(std::string_view text = {});

private:
    void EnterState(std::size_t index);
};

}  // namespace game
