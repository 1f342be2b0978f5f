/*
 * Joins a talent tree to its detail panel and sells from it. SetTree builds a new tree element in
 * the container that Awake has found; selecting a talent there raises an event that fills the
 * panel, and the panel's button comes back through Buy. A coroutine keeps levels, locks and the
 * button current while the tree is on screen.
 */
#include "screens/progression/talents/enhancement_tree_ui.h"

#include "hero/enhancements/talent_tree.h"
#include "screens/progression/talents/talent_info_panel.h"
#include "screens/progression/talents/talent_tree_visual_element.h"

namespace game {

using engine::ui::Element;

EnhancementTreeUI::EnhancementTreeUI() = default;
EnhancementTreeUI::~EnhancementTreeUI() = default;

void EnhancementTreeUI::Describe(engine::Fields& fields) {
    fields.Required("uiDocument", uiDocument);
    fields("isTab", isTab);
    fields.Required("tabName", tabName);
    fields("displayPriceOnButton", displayPriceOnButton);
}

void EnhancementTreeUI::Awake() {
    const Element* root = uiDocument->Root();
    if (isTab) _tab = root->Q<engine::ui::Tab>(tabName);
    // A pane is looked up by key and leaves _tab null, which SetTree takes to mean that there is
    // no header to label.
    const Element* host = isTab ? _tab : root->Q(engine::ui::ByKey(tabName, "nav-panel"));
    if (!host) throw std::runtime_error("Tab " + tabName + " not found");
    _talentInfoPanel = std::make_unique<TalentInfoPanel>(*host->Require("info-panel"), *this);
    _talentTreeContainer = host->Require("talent-tree-container");
}

void EnhancementTreeUI::Start() {
    StartRoutine(UpdateTimers());
}

engine::Routine EnhancementTreeUI::UpdateTimers() {
    while (true) {
        if (_talentTree && _talentTree->IsShown()) {
            _talentTree->UpdateUnlockStatus();
            _talentInfoPanel->UpdateBuyable();  // Points and ash keep coming in while the window is open.
        }
        // The wait stands outside the test, so that a hidden or missing tree yields too; otherwise
        // the loop would spin without giving control back.
        co_await engine::Seconds(1);
    }
}

void EnhancementTreeUI::SetTree(const TalentTreeScriptableObject& tree) {
    _talentTreeContainer->Clear();
    _talentTree = _talentTreeContainer->Add<TalentTreeVisualElement>(tree.tree);
    _talentTree->OnTalentSelected.Subscribe(this, &EnhancementTreeUI::Select);
    if (!_tab) return;
    _tab->SetLabel(tree.tabName);
    if (auto* icon = _tab->Header()->Q<engine::ui::Image>()) icon->SetImage(tree.icon);
}

void EnhancementTreeUI::Select(const MarketLotScriptableObject& lot) {
    _talentInfoPanel->SetItem(lot, LevelOf(lot), displayPriceOnButton, 0);
    _talentInfoPanel->UpdateBuyable();
}

void EnhancementTreeUI::Buy(const MarketLotScriptableObject& lot) {
    // The panel can still show a lot of a tree that SetTree has since replaced, so only lots of
    // the present tree are sold.
    if (!_talentTree || !_talentTree->TalentOf(lot) || !BuyNextLevel(lot)) return;
    // Buying a class has replaced the tree element by now.
    _talentTree->SelectTalent(lot);
    _talentTree->UpdateUnlockStatus();
}

void EnhancementTreeUI::UpdateVisuals() {
    if (!_talentTree) return;
    _talentTree->UpdateUnlockStatus();
    _talentTree->SelectFirstUnlocked();
}

}  // namespace game
