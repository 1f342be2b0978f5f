/*
 * Fills the collection's card elements with a card's data. A small card is framed when built and
 * again when its tier changes, while the big card and the drop table wrap an element that already
 * exists and overwrite its contents on each call. The drop table keeps just its switch's position:
 * it reports a flip through MfSwitchChanged, and the chances change once Set is called again.
 */
#include "screens/progression/collection/card_visuals.h"

#include <fmt/format.h>

#include "economy/items/item.h"
#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "progression/cards/cards_service.h"
#include "progression/cards/enemy_card.h"
#include "progression/cards/gathering_config.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Label;
using StringExtensions::ToReadableFormat;

constexpr std::array TierClasses{"t0", "t1", "t2", "t3"};

void ShowNumber(const Element& root, const char* label, float value) {
    root.Require<Label>(label)->SetText(ToReadableFormat(value));
}

/// One line of a drop table.
class DropItemVisual : public Element {
public:
    DropItemVisual(const Item& item, double chance) : Element("drop-container") {
        Element* box = Add("drop-item");
        box->Add("drop-icon")->SetImage(item.GetSprite());
        box->Add<Label>(item.label, "drop-name");
        Add<Label>(StringExtensions::ToProbabilityString(chance), "drop-count");
    }
};

}  // namespace

SmallCardVisual::SmallCardVisual(const CollectableCard& card, int tier) {
    Load("UXML/card");
    SetKey(card.UniqueName());
    SetImage(card.CardSprite());
    Require("portrait")->SetImage(card.Sprite());
    SetTier(tier);
}

void SmallCardVisual::SetTier(int tier) {
    // NoTier passes, as it marks a card not yet found. The upper bound keeps the index below
    // inside TierClasses: 3 is accepted, 4 throws.
    if (tier < CardsService::NoTier || tier >= std::ssize(TierClasses)) {
        throw std::invalid_argument(fmt::format("A card has no tier {}", tier));
    }
    // Clearing removes the former tier's class and the base class with it, so "card" has to be put
    // back. Tier 0 adds nothing more, tier 2 adds t2.
    ClearClasses();
    AddClass("card");
    if (tier != 0) AddClass(tier > 0 ? TierClasses[tier] : "notfound");
}

void BigCardVisual::Show(const CollectableCard& card, int tier, std::string_view bonus, float cardsCollected,
                         float nextTierCards) {
    // The card's dynamic type picks the block of figures; a card of neither type hides both.
    Root.Require("mob-stats")->SetDisplay(dynamic_cast<const EnemyCard*>(&card) != nullptr);
    Root.Require("gathering-node-stats")->SetDisplay(dynamic_cast<const GatheringConfig*>(&card) != nullptr);
    // The same element serves card after card, so the classes of the other tiers must be switched
    // off too.
    for (int each = 0; each < std::ssize(TierClasses); ++each) Root.EnableClass(TierClasses[each], each == tier);
    Root.Require("mob-icon")->SetImage(card.Sprite());
    Root.Require<Label>("mob-name")->SetText(card.DisplayName());

    const BigCardStats stats = card.GetBigCardStats();
    ShowNumber(Root, "stat-health", stats.Hp);
    ShowNumber(Root, "stat-attack", stats.Attack);
    ShowNumber(Root, "stat-armor", stats.Armor);
    ShowNumber(Root, "stat-evasion", stats.Evasion);
    ShowNumber(Root, "stat-accuracy", stats.Accuracy);
    ShowNumber(Root, "stat-durability", stats.Durability);
    ShowNumber(Root, "stat-tier", stats.MinToolTier);

    Root.Require<Label>("bonus")->SetText(bonus);
    ShowNumber(Root, "cards-collected", cardsCollected);
    Root.Require<Label>("next-tier-cards")->SetText(nextTierCards >= 0 ? ToReadableFormat(nextTierCards) : "MAX");
}

DropTableVisual::DropTableVisual(Element& root, bool mfEnabled)
    : Root(root), _mfSwitch(root.Require("setting-mf")->Require("Switch")), _showMf(mfEnabled) {
    _mfSwitch->EnableClass("off", !_showMf);
    _mfSwitch->OnClick(this, [this] {
        // Flipped before the event is raised, because CardsUI::RevealLoot reads ShowsMf and not
        // the event's argument.
        _showMf = !_showMf;
        _mfSwitch->EnableClass("off", !_showMf);
        MfSwitchChanged.Raise(_showMf);
    });
}

void DropTableVisual::Set(const engine::OrderedMap<Item*, double>& drops, float gold, float exp) {
    Root.Require("gold-container")->SetDisplay(gold > 0);
    Root.Require("exp-container")->SetDisplay(exp > 0);
    ShowNumber(Root, "gold-count", gold);
    ShowNumber(Root, "exp-count", exp);
    Element* list = Root.Require("drops");
    // Without this the rows of the card shown before would stay above the new ones.
    list->Clear();
    for (const auto& [item, chance] : drops) list->Add<DropItemVisual>(*item, chance);
}

}  // namespace game
