/*
 * Runs the window that opens a boss chest for keys or for free. `SetChest` must come first: it
 * supplies the chest that the buttons act on and the key that decides which of the two looks is
 * set up. A click then asks the chest to `Drop` as many times as its button stands for.
 */
#include "ui/elements/boss_chest_ui.h"

#include "economy/currencies/currency.h"
#include "economy/items/item.h"
#include "economy/trading/trader.h"
#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "world/bosses/boss_chest.h"
#include "world/layout_check.h"

namespace game {

namespace {

struct Offer {
    const char* button;
    int openings;
};
// Named one by one because `Validate` and `ShowFree` treat the buttons separately; the array
// serves the loops that treat them alike.
constexpr Offer Single{"btn-unlock-1", 1}, Bulk{"btn-unlock-5", 5}, Hoard{"btn-unlock-50", 50};
constexpr Offer Offers[] = {Single, Bulk, Hoard};

}  // namespace

void BossChestUi::Validate(engine::Problems& problems) {
    RequireElements(*this, problems,
                    {"spend-text", "spendable-container", "keycount", Single.button, Bulk.button, Hoard.button});
}

void BossChestUi::Awake() {
    UIControllerBase::Awake();
    Root->SetDisplay(false);  // The chest appears in the middle of a frame, which is drawn before `Start`.
    for (const Offer& offer : Offers) {
        // The number is copied into the handler, while `_parent` is read at the click, so a click
        // before `SetChest` does nothing and a later chest needs no new handlers.
        Root->Require(offer.button)->OnClick(this, [this, openings = offer.openings] {
            if (_parent) _parent->Drop(openings);
        });
    }
}

void BossChestUi::SetChest(BossChest& chest, TradableBase* key) {
    _parent = &chest;
    _key = key;
    _key ? ShowKeys() : ShowFree();
}

void BossChestUi::EnableBulk(bool unlocked) {
    Root->Require(Bulk.button)->SetDisplay(unlocked);
}

void BossChestUi::ShowUiWindow() {
    // What the player holds may have changed since `SetChest`, so the buttons and the count are
    // worked out again at each showing.
    if (_key) ShowKeys();
    UIControllerBase::ShowUiWindow();
}

void BossChestUi::ShowKeys() {
    for (const Offer& offer : Offers) {
        // One opening is checked as one key: with 7 keys, the buttons for 1 and 5 are enabled and
        // the one for 50 is not.
        Root->Require(offer.button)->SetEnabled(Trader::CanSpend(_key, static_cast<float>(offer.openings)));
    }
    for (auto* icon : Root->QAll("spendableIcon")) icon->SetImage(_key->GetSprite());
    // For a key of some other type the label keeps the text it had.
    if (dynamic_cast<Currency*>(_key) || dynamic_cast<Item*>(_key)) {
        Root->Require<engine::ui::Label>("keycount")->SetText(StringExtensions::ToReadableFormat(_key->GetCount()));
    }
}

// Does not touch `_key`, which is null on this path, and leaves a single enabled button.
void BossChestUi::ShowFree() {
    auto* open = Root->Require(Single.button);
    open->SetEnabled(true);
    open->Require<engine::ui::Label>()->SetText("Open Chest");
    EnableBulk(false);
    Root->Require(Hoard.button)->SetEnabled(false);
    Root->Require("spend-text")->SetVisible(false);
    Root->Require("spendable-container")->SetVisible(false);
    for (auto* icon : Root->QAll("spendableIcon")) icon->SetDisplay(false);
}

}  // namespace game
