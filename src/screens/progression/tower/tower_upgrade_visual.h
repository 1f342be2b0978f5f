#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace game {

/// The tile of one of the tower's upgrades.
class TowerUpgradeVisual : public engine::ui::Element {
public:
    /// With the `Guid` of the tile that was clicked.
    static inline engine::Event<std::string> Clicked;

    TowerUpgradeVisual();
    void ReadAttributes(engine::ui::Attributes& attributes) override;

    void Set(const std::string& id, const engine::Sprite* icon, int level);
    void SetLevel(int level);
    void SetFocused(bool focused) { EnableClass("focused", focused); }
    void SetLocked(bool locked) { EnableClass("locked", locked); }
    void SetLockReason(const std::string& reason) { _lockReasonLabel->SetText(reason); }

    /// The name of its enhancement.
    std::string Guid;

private:
    Element* _iconVisual;
    engine::ui::Label* _lockReasonLabel;
    engine::ui::Label* _levelLabel;
};

/// Drives the panel that describes the chosen upgrade and sells its next level.
class TowerUpgradeInfo : public engine::Object {
public:
    /// The buy button was clicked; with the `Guid` shown.
    static inline engine::Event<std::string> Clicked;

    explicit TowerUpgradeInfo(engine::ui::Element& root);

    /// Also shows the panel.
    void Set(const engine::Sprite* icon, const std::string& name, const std::string& description,
             const std::string& currentEffect, const std::string& nextEffect, float cost, const std::string& id);
    void EnableButton(bool enabled) { _buttonVisual->SetEnabled(enabled); }

    /// Empty until the first `Set`.
    std::string Guid;

private:
    engine::ui::Element& _root;
    engine::ui::Element* _buttonVisual;
    engine::ui::Element* _iconVisual;
    engine::ui::Label* _nameLabel;
    engine::ui::Label* _descriptionLabel;
    engine::ui::Label* _currentEffectLabel;
    engine::ui::Label* _nextEffectLabel;
    engine::ui::Label* _costLabel;
};

}  // namespace game
