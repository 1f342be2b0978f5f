/*
 * Shows the hero's active spells on four buttons, with their cooldowns, and casts a spell when its
 * button is clicked. The buttons are refilled whenever the spell service reports a change, while
 * cooldowns are read afresh each frame. The service must exist before the bar awakes.
 */
#include "hero/controls/on_screen_controls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "foundation/util/string_extensions.h"
#include "hero/spells/spell_data.h"
#include "hero/spells/spell_service.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr int ButtonCount = 4;
}

// Each lookup starts from the element found before it, so the members must stay declared in this
// order, which is the order in which they are initialised.
SkillButton::SkillButton(ui::Element& root)
    : _root(root),
      _iconElement(*root.Require("skill-icon")),
      _cooldownElement(*_iconElement.Require("cooldown")),
      _cooldownLabel(*_cooldownElement.Require<ui::Label>()) {
    root.OnClick(this, &SkillButton::Cast);
}

void SkillButton::SetSpell(const SpellData* spell) {
    _spell = spell;
    _root.SetVisible(spell != nullptr);
    if (spell) _iconElement.SetImage(spell->icon);
}

void SkillButton::UpdateCooldown() {
    if (!_spell) return;
    const float seconds = SpellService::Instance->GetCooldown(*_spell);
    _cooldownElement.SetDisplay(seconds > 0);
    if (seconds > 0) _cooldownLabel.SetText(StringExtensions::ToProcessTimeString(seconds));
}

void SkillButton::Cast() {
    if (_spell) SpellService::Instance->CastSpell(*_spell, true);
}

void OnScreenControls::Awake() {
    ui::Element* controls = RequireComponent<ui::UIDocument>().Root()->Require("controls");
    for (int i = 0; i < ButtonCount; ++i) {
        _skillButtons.push_back(std::make_unique<SkillButton>(*controls->Require(fmt::format("skill-btn-{}", i))));
    }
    SpellService::Instance->SpellsChanged.Subscribe(this, &OnScreenControls::UpdateSpells);
    // Shows the spells that were already active before the subscription.
    UpdateSpells();
}

void OnScreenControls::UpdateSpells() {
    const auto& spells = SpellService::Instance->ActiveSpells();
    for (int i = 0; i < ButtonCount; ++i) {
        // The spell's own id picks the button, not its place in the list: id 2 goes to
        // skill-btn-2. If two spells share an id, the first is shown; an id outside 0 to 3 appears
        // nowhere.
        const auto found = std::ranges::find(spells, i, [](const auto& spell) { return spell.spellData->skillBtnId; });
        _skillButtons[i]->SetSpell(found == spells.end() ? nullptr : found->spellData);
    }
}

void OnScreenControls::Update() {
    for (const auto& button : _skillButtons) button->UpdateCooldown();
}

}  // namespace game
