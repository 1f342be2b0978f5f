#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace game {

class BaseMtx;
struct ItemDetail;

/// Draws one stack or cosmetic, with its name, type, description, durability and stats, into a part of a layout.
/// "UXML/Items/ItemDetails" has the elements that it needs.
class ItemFullPanel {
public:
    explicit ItemFullPanel(engine::ui::Element& root);

    void SetItem(const ItemDetail& stack);
    void SetItem(const BaseMtx& mtx);

private:
    void ShowHeading(const std::string& name, const std::string& type, const engine::Sprite* icon);
    void ShowStats(const ItemDetail& stack);

    engine::ui::Element *_icon, *_picture, *_durabilityElement, *_mainStatElement, *_stats;
    engine::ui::Label *_name, *_type, *_description, *_iconText, *_iconTier;
};

/// "1.5K" for a stackable item; empty for any other.
std::string CountText(const ItemDetail& stack);
/// The enhancement level as a Roman numeral; empty at level 0.
std::string TierText(const ItemDetail& stack);

}  // namespace game
