#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

class SpellData;

/// One button of the skill bar: a spell's icon, its cooldown, and a tap that casts it.
class SkillButton : public engine::Object {
public:
    explicit SkillButton(engine::ui::Element& root);

    /// Null hides the button, which keeps its place.
    void SetSpell(const SpellData* spell);
    void UpdateCooldown();

private:
    void Cast();

    engine::ui::Element& _root;
    engine::ui::Element& _iconElement;
    engine::ui::Element& _cooldownElement;
    engine::ui::Label& _cooldownLabel;
    const SpellData* _spell = nullptr;
};

/// The skill bar: it keeps each of the hero's spells on the button that the spell names.
class OnScreenControls : public engine::Component {
public:
    void UpdateSpells();

private:
    void Awake() override;
    void Update() override;

    std::vector<std::unique_ptr<SkillButton>> _skillButtons;
};

}  // namespace game
