/*
 * Lays out the talents of one tree in tier columns, draws lines between them and tracks which is
 * selected. The constructor makes the buttons; the lines need real positions, so they wait for the
 * layout and are drawn anew when its geometry changes. Clicks, purchases and the first selection
 * all go through SelectTalent, which marks the talent and raises OnTalentSelected.
 * UpdateUnlockStatus has to run before SelectFirstUnlocked, which goes by the state that it
 * stores.
 */
#include "screens/progression/talents/talent_tree_visual_element.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/trading/market_lot.h"
#include "engine/core/log.h"
#include "screens/progression/talents/talent_visual_element.h"
#include "ui/framework/ui_controller_base.h"

namespace game {
namespace {

constexpr float LineWidth = 4;
/// How far a line's ends reach under the talents that it joins.
constexpr float LineInset = 6;

}  // namespace

TalentTreeVisualElement::TalentTreeVisualElement(const std::vector<MarketLotScriptableObject*>& lots)
    : Element("talent-tree"),
      _lineContainer(Add("cover")->SetName("LineContainer")),
      _buttonContainer(Add("button-container")->SetName("ButtonContainer")) {
    std::vector<Element*> columns;
    for (const MarketLotScriptableObject* lot : lots) {
        // A negative tier keeps a lot out of the tree, and TalentOf then returns null for it.
        if (lot->UITreeTier < 0) continue;
        // Fills gaps too: a first lot of tier 2 creates Tier_0, Tier_1 and Tier_2, so the index
        // below is valid in whatever order the lots come.
        while (std::ssize(columns) <= lot->UITreeTier) {
            columns.push_back(_buttonContainer->Add("tier-container")->SetName(fmt::format("Tier_{}", columns.size())));
        }
        TalentVisualElement* talent = _talents.emplace_back(columns[lot->UITreeTier]->Add<TalentVisualElement>(*lot));
        talent->OnClick(this, [this, lot] { OnTalentClicked(*lot); });
    }
    _buttonContainer->OnGeometryChanged(this, &TalentTreeVisualElement::DrawConnections);
}

TalentVisualElement* TalentTreeVisualElement::TalentOf(const MarketLotScriptableObject& lot) const {
    // Compares addresses, so a copy of a lot with equal contents would not be found.
    const auto found = std::ranges::find_if(_talents, [&](const auto* talent) { return &talent->Lot() == &lot; });
    return found == _talents.end() ? nullptr : *found;
}

void TalentTreeVisualElement::UpdateUnlockStatus() {
    for (TalentVisualElement* talent : _talents) talent->UpdateUnlockStatus();
}

void TalentTreeVisualElement::SelectFirstUnlocked() {
    if (_talents.empty()) return;
    const auto found = std::ranges::find_if(_talents, &TalentVisualElement::CanBeRaised);
    // Nothing can be raised, so the first talent is selected and the scroll position stays as it
    // is.
    if (found == _talents.end()) return SelectTalent(_talents.front()->Lot());
    SelectTalent((*found)->Lot());
    CenterTalentInScrollView(**found);
}

void TalentTreeVisualElement::SelectTalent(const MarketLotScriptableObject& lot) {
    const TalentVisualElement* selected = TalentOf(lot);
    if (!selected) return;
    for (TalentVisualElement* talent : _talents) talent->SetSelected(talent == selected);
    // Raised even if the lot was selected already: after a purchase, this is what refills the
    // panel with the new level.
    OnTalentSelected.Raise(lot);
}

void TalentTreeVisualElement::OnTalentClicked(const MarketLotScriptableObject& lot) {
    SelectTalent(lot);
    PlayClickSound();
}

void TalentTreeVisualElement::CenterTalentInScrollView(TalentVisualElement& talent) {
    // A hidden tree has nowhere to scroll to, and is asked again when it is shown.
    if (auto* view = Ancestor<engine::ui::ScrollView>(); view && talent.Size().x > 0) view->ScrollTo(&talent);
}

void TalentTreeVisualElement::DrawConnections() {
    // Without a size there are no positions to draw from, so the old lines stay until the next
    // geometry change.
    if (Size().x <= 0) return;
    _lineContainer->Clear();
    for (TalentVisualElement* talent : _talents) {
        for (const MarketLotScriptableObject* lot : talent->Lot().Prerequisites) {
            TalentVisualElement* prerequisite = TalentOf(*lot);
            if (!prerequisite) continue;  // It belongs to another tree.
            if (talent->WorldRect().IsEmpty() || prerequisite->WorldRect().IsEmpty()) {
                engine::Log::Warning(
                    fmt::format("Cannot create a connection: Buttons '{}' or '{}' are not positioned yet.",
                                talent->Name(), prerequisite->Name()));
                continue;
            }
            CreateStraightConnectionLine(*talent, *prerequisite);
        }
    }
}

engine::Vec2 TalentTreeVisualElement::GetButtonEdgePosition(TalentVisualElement& talent, bool rightEdge) {
    const engine::Rect tree = WorldRect(), button = talent.WorldRect();
    if (button.IsEmpty()) {
        engine::Log::Warning(fmt::format("Button {} has invalid worldBound: ({}, {}, {}, {})", talent.Name(), button.x,
                                         button.y, button.width, button.height));
        return {};
    }
    const float x = rightEdge ? button.x + button.width - LineInset : button.x + LineInset;
    // Turns world coordinates into tree coordinates. With the tree at x 100 and a button at x 140
    // that is 50 wide, the right edge gives 140 + 50 - 6 - 100 = 84 and the left edge 140 + 6 -
    // 100 = 46.
    return {x - tree.x, button.Center().y - tree.y};
}

void TalentTreeVisualElement::CreateStraightConnectionLine(TalentVisualElement& dependent,
                                                           TalentVisualElement& prerequisite) {
    // The line runs from the dependent's left edge to the prerequisite's right edge, which suits a
    // prerequisite in a column further left.
    const engine::Vec2 start = GetButtonEdgePosition(dependent, false);
    const engine::Vec2 end = GetButtonEdgePosition(prerequisite, true);
    // A coordinate of exactly 0 means a talent that the layout has not placed inside the tree.
    if (start.x == 0 || start.y == 0 || end.x == 0 || end.y == 0) {
        return engine::Log::Error(
            fmt::format("Cannot create a straight connection: invalid positions for buttons {} and {}",
                        dependent.Name(), prerequisite.Name()));
    }
    _lineContainer->Add<engine::ui::Stroke>(std::vector{start, end}, LineWidth, "connection-line")
        ->SetName(fmt::format("StraightConnection_{}_to_{}", dependent.Name(), prerequisite.Name()));
}

}  // namespace game
