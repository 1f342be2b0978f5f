#pragma once

#include "engine/ui/label.h"
#include "foundation/enums.h"

namespace game {

/// The experience bar of one skill, with its name and level.
class SkillXpUi : public engine::Object {
public:
    explicit SkillXpUi(engine::ui::Element& root);

    SkillName CurrentSkillName() const { return _currentSkillName; }
    void ShowSkill(SkillName name);

private:
    void Redraw();

    engine::ui::Element* _infoContainer;
    engine::ui::Label* _levelText;
    engine::ui::Label* _skillNameLabel;
    engine::ui::Element* _xpBar;
    engine::ui::Label* _xpText;
    SkillName _currentSkillName = SkillName::Combat;
};

/// The hero's health, mana and skill bars in one HUD layout.
class CharacterHUD {
public:
    explicit CharacterHUD(engine::ui::Element& root);

    void SetHealth(float current, float max) { _health.Set(current, max); }
    void SetMana(float current, float max) { _mana.Set(current, max); }
    /// Shows what the bars of another layout showed.
    void TakeOver(const CharacterHUD& previous);

    SkillXpUi SkillXp;

private:
    struct Bar {
        explicit Bar(const engine::ui::Element& bar);
        void Set(float current, float max);

        engine::ui::Element* fill;
        engine::ui::Label* text;
        std::optional<std::pair<float, float>> shown;
    };

    Bar _health, _mana;
};

}  // namespace game
