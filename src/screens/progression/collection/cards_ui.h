#pragma once

#include <optional>

#include "foundation/scenes/preseter.h"
#include "ports/cards_screen.h"
#include "screens/progression/collection/card_visuals.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class AchievementsUI;
class Navbar;

/// The collection window: the book of cards, and the home of the daily-quest, achievement and pet panes.
class CardsUI : public UIControllerBase, public IPreseter, public ICardsScreen {
public:
    void CustomAwake() override;
    void ShowUiWindow() override;

    void Initialize(const std::vector<SetTiers>& sets) override;
    void UpdateCard(CollectableCard& card, int tier) override;
    /// Shows the card large, if it has been collected.
    void Select(const CollectableCard& card);

private:
    void RegisterCallbacks() override;
    void LateUpdate() override;
    void MfSwitchChanged(bool enabled);
    engine::Routine RevealCard(const CollectableCard* card, int tier);
    engine::Routine RevealLoot();

    Navbar* _navbar = nullptr;
    AchievementsUI* _achievementsUI = nullptr;
    engine::ui::Element* _cardStorage = nullptr;
    std::optional<BigCardVisual> _bigCardVisual;
    std::optional<DropTableVisual> _dropTableVisual;
    const CollectableCard* _selectedCard = nullptr;
};

}  // namespace game
