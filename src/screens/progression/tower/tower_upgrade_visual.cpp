/*
 * Draws the tiles of the tower's upgrades and the panel that describes the chosen one. Tiles and
 * panel do not know each other: each raises its own static event with its Guid, and a subscriber
 * decides what to show or buy. Set stores that Guid, so it has to be called before a click can
 * name an upgrade.
 */
#include "screens/progression/tower/tower_upgrade_visual.h"

#include "foundation/util/string_extensions.h"
#include "screens/progression/tower/icon_and_text_visual.h"

namespace game {

using engine::ui::Label;

// The initialisers also append the child elements, and they run in the order in which the fields
// are declared. Reordering the fields would therefore reorder the icon, lock and level within the
// tile.
TowerUpgradeVisual::TowerUpgradeVisual()
    : Element("tower-upgrade pressable"),
      _iconVisual(Add("tower-upgrade__icon")),
      _lockReasonLabel(
          Add<IconAndTextVisual>("tower-upgrade__lock", "tower-upgrade__lock-icon", "tower-upgrade__lock-text")->Text),
      _levelLabel(Add("tower-upgrade__level-container")->Add<Label>("", "tower-upgrade__level-text")) {
    Add("tower-upgrade__focus");
    Add("tower-upgrade__available-icon");
    // Guid is read at the time of the click, so a tile that is given another upgrade needs no new
    // subscription.
    OnClick(this, [this] { Clicked.Raise(Guid); });
}

// Absent attributes reset the tile instead of leaving it alone: level 0, not focused, not locked,
// no reason. The id is always cleared.
void TowerUpgradeVisual::ReadAttributes(engine::ui::Attributes& attributes) {
    Set({}, attributes.Image("icon"), attributes.Int("level").value_or(0));
    SetFocused(attributes.Bool("focused").value_or(false));
    SetLocked(attributes.Bool("locked").value_or(false));
    SetLockReason(attributes.Text("lock-reason").value_or(""));
}

void TowerUpgradeVisual::Set(const std::string& id, const engine::Sprite* icon, int level) {
    Guid = id;
    _iconVisual->SetImage(icon);
    SetLevel(level);
}

void TowerUpgradeVisual::SetLevel(int level) {
    _levelLabel->SetText(StringExtensions::ToReadableFormat(level));
}

// Only refers to the elements of root, so root must outlive this object. Set is what makes the
// panel visible.
TowerUpgradeInfo::TowerUpgradeInfo(engine::ui::Element& root)
    : _root(root),
      _buttonVisual(root.Require("button-upgrade")),
      _iconVisual(root.Require("icon")),
      _nameLabel(root.Require<Label>("name-label")),
      _descriptionLabel(root.Require<Label>("description-label")),
      _currentEffectLabel(root.Require<Label>("current-effect-label")),
      _nextEffectLabel(root.Require<Label>("next-effect-label")),
      _costLabel(root.Require<Label>("cost-label")) {
    _buttonVisual->OnClick(this, [this] { Clicked.Raise(Guid); });
}

void TowerUpgradeInfo::Set(const engine::Sprite* icon, const std::string& name, const std::string& description,
                           const std::string& currentEffect, const std::string& nextEffect, float cost,
                           const std::string& id) {
    _iconVisual->SetImage(icon);
    _nameLabel->SetText(name);
    _descriptionLabel->SetText(description);
    _currentEffectLabel->SetText(currentEffect);
    _nextEffectLabel->SetText(nextEffect);
    // Shows the whole part of the cost only.
    _costLabel->SetText(WholeNumberText(cost));
    _root.SetDisplay(true);
    Guid = id;
}

}  // namespace game
