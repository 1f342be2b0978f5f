#pragma once

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

enum class SkillName;

/// The fixed buttons of the bottom bar.
enum class BarButton { Inventory, Talents, AutoFight, AutoSpells, Menu, Map, GemShop, VazezOzu, Alts };

/// The HUD: the hero's bars, the skill bar, and the bottom bar with its markers.
class IHud : public engine::Published<IHud> {
public:
    virtual ~IHud() = default;

    virtual void SetHealth(float current, float max) = 0;
    virtual void SetMana(float current, float max) = 0;
    virtual void ShowSkill(SkillName skill) = 0;
    /// The skill whose experience the bar shows.
    virtual SkillName CurrentSkillName() const = 0;
    virtual void SetCheater() = 0;

    virtual void ActivateButton(BarButton button, bool active) = 0;
    virtual void ShowNotification(BarButton button, bool show) = 0;
    virtual void ShowAutoHelper(bool show) = 0;
    virtual void ShowMenuHelper(bool show) = 0;
    virtual void ShowInventoryFull(bool show) = 0;

    /// The root of the layout in use, for pointing at its elements.
    virtual engine::ui::Element* RootElement() const = 0;
};

}  // namespace game
