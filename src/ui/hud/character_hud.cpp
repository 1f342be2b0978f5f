/*
 * Draws the hero's health and mana bars and the progress of one skill. SkillXpUi redraws when
 * another skill is chosen or when the chosen one reports a change, reading the figures afresh from
 * the skills service. Each bar remembers the last pair of values it was given, which spares
 * needless redraws and lets TakeOver carry the values into the HUD of another layout.
 */
#include "ui/hud/character_hud.h"

#include <fmt/core.h>

#include "economy/skills/player_skills_service.h"
#include "engine/core/text.h"
#include "foundation/util/string_extensions.h"
#include "hero/player_class_service.h"
#include "online/presence/player_by_scene_presenter.h"

namespace game {

using engine::ui::Element;
using engine::ui::Label;

// The other elements are looked up through _infoContainer, so it has to be declared before them in
// the class: members are initialised in order of declaration.
SkillXpUi::SkillXpUi(Element& root)
    : _infoContainer(root.Require("Info")),
      _levelText(_infoContainer->Require<Label>("level-text")),
      _skillNameLabel(_infoContainer->Require<Label>("skill-text")),
      _xpBar(_infoContainer->Require("XPBar")->Require("Fill")),
      _xpText(_infoContainer->Require<Label>("xp-text")) {
    PlayerSkillsService::SkillChanged.Subscribe(this, [this](SkillName name) {
        if (name == _currentSkillName) Redraw();
    });
}

void SkillXpUi::ShowSkill(SkillName name) {
    _currentSkillName = name;
    PlayerByScenePresenter::Instance->UpdateStrtgSim();
    std::string text = engine::EnumName(name);
    // Combat is shown under the name of the hero's class, while the style class below still comes
    // from the skill's own name.
    _skillNameLabel->SetText(name == SkillName::Combat ? engine::EnumName(PlayerClassService::Instance->CurrentClass())
                                                       : text);
    text = engine::Lowered(text);
    // Removes the style of the previous skill, but also every other class on the container.
    _infoContainer->ClearClasses();
    _infoContainer->AddClass(text);
    Redraw();
}

void SkillXpUi::Redraw() {
    using StringExtensions::ToReadableFormat;
    const Skill& skill = PlayerSkillsService::Instance->GetSkillByName(_currentSkillName);
    // GetCurrentPercent gives a fraction: 0.25 becomes a bar width of 25 and the text "(25%)".
    const float percent = skill.GetCurrentPercent() * 100;
    _xpBar->SetWidthPercent(percent);
    _xpText->SetText(fmt::format("{}/{} ({}%)", ToReadableFormat(skill.currentXp),
                                 ToReadableFormat(skill.GetNextLevelExperience()), engine::RoundToInt(percent)));
    _levelText->SetText(std::to_string(skill.currentLevel));
}

CharacterHUD::CharacterHUD(Element& root)
    : SkillXp(root), _health(*root.Require("HealthBar")), _mana(*root.Require("ManaBar")) {}

void CharacterHUD::TakeOver(const CharacterHUD& previous) {
    // Empty until the first Set, so a bar that never received values is left as it is.
    if (const auto& health = previous._health.shown) SetHealth(health->first, health->second);
    if (const auto& mana = previous._mana.shown) SetMana(mana->first, mana->second);
    SkillXp.ShowSkill(previous.SkillXp.CurrentSkillName());
}

CharacterHUD::Bar::Bar(const Element& bar) : fill(bar.Require("Fill")), text(bar.Require<Label>("Value")) {}

void CharacterHUD::Bar::Set(float current, float max) {
    // Stores the new pair and compares the old one in a single step; the first call always draws,
    // as an empty value equals no pair.
    if (std::exchange(shown, std::pair(current, max)) == std::pair(current, max)) return;
    fill->SetWidthPercent(current * 100 / max);
    // Rounded up, so that 0.3 health left reads as 1 and not as 0, while the bar's width uses the
    // exact values: 45 of 60 fills 75 percent.
    text->SetText(fmt::format("{}/{}", engine::CeilToInt(current), engine::CeilToInt(max)));
}

}  // namespace game
