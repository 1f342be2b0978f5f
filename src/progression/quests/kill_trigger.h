#pragma once

#include "engine/scene/component.h"

namespace game {

enum class QuestsNames;

/// On an enemy or a gathering node: counts its end towards the story or daily quest of that name.
class KillTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Progress() const;

    QuestsNames questName{};
};

}  // namespace game
