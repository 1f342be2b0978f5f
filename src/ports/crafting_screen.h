#pragma once

#include <string>

#include "engine/core/published.h"

namespace engine::ui {
class Element;
}

namespace game {

/// The crafting window, as far as the tutorial reads it and points at it.
class ICraftingScreen : public engine::Published<ICraftingScreen> {
public:
    virtual ~ICraftingScreen() = default;

    virtual engine::ui::Element* RootElement() const = 0;
    /// The guid of what the selected recipe makes; empty without a recipe.
    virtual std::string SelectedItem() const = 0;
    /// Null when no recipe shown makes that item.
    virtual engine::ui::Element* GetSlotByResultGuid(const std::string& itemGuid) const = 0;
};

}  // namespace game
