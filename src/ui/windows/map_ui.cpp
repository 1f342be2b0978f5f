/*
 * Runs the map window: it marks the visited places, lets the player pick one and asks for the
 * change of scene. `CustomAwake` gathers the places into `_nodes`; opening the window refreshes
 * what is unlocked, and a click goes through `NodeClicked` to `Select` or on to the teleport.
 * Apart from that, loading a scene that is on the map moves the player's icon to its place and, a
 * little later, prepares the art of a tab. `_mapState` is added on opening and withdrawn on
 * hiding.
 */
#include "ui/windows/map_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/tab_view.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/state/game_state_context_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "progression/tutorial/states.h"

namespace game {
namespace {

using engine::ui::Element;

bool HasVisited(std::string_view scene) {
    return PlayerDataStorageService::Instance->CurrentHero().Progress.HasVisited(scene);
}

}  // namespace

MapNode::MapNode(Element& root) : _root(&root), _icon(root.Require("Icon")), _sceneName(root.Name()) {
    // An element named "1_6" stands for the scene "1.6".
    std::ranges::replace(_sceneName, '_', '.');
}

void MapNode::SetEnabled(bool enabled) {
    _enabled = enabled;
    _icon->EnableClass("IconGreen", enabled);
    _icon->EnableClass("IconGray", !enabled);
}

void MapNode::SetSelected(bool selected) {
    _root->EnableClass("selected", selected);
}

// One state object serves all openings, so that `HideUiWindow` withdraws the very one that
// `ShowUiWindow` added.
MapUi::MapUi() : _mapState(std::make_shared<MapOpenState>()) {}

void MapUi::Describe(engine::Fields& fields) {
    fields.Required("playerIcon", _defaultPlayerIcon);
}

void MapUi::CustomAwake() {
    Awake();
    _tabView = Root->Require<engine::ui::TabView>();
    _selectZoneButton = Root->Require("SelectZoneButton");
    _teleportButton = Root->Require("TeleportButton");
    _playerIcon = Root->Require("playerIcon");
    // Click handlers and `_selectedNode` hold addresses of these nodes, so the vector must not
    // grow or be reordered once they are in use.
    for (Element* location : Root->QAll(engine::ui::ByClass("Location"))) _nodes.emplace_back(*location);
}

void MapUi::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _teleportButton->OnClick(this, &MapUi::TeleportToSelectedNode);
    for (MapNode& node : _nodes) node.Root().OnClick(this, [this, &node] { NodeClicked(node); });
    engine::World::SceneLoaded.Subscribe(this, &MapUi::OnSceneLoaded);
}

void MapUi::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    EnableTabs();
    for (MapNode& node : _nodes) node.SetEnabled(HasVisited(node.SceneName()));
    GameStateContextService::Instance->AddState(_mapState);
    if (const int area = AreaTab(); area >= 0) _tabView->SelectTab(area);
    const BaseMtx* skin = MtxService::Instance->GetMtxByType(typeid(SkinMtx));
    _playerIcon->SetImage(skin ? skin->GetSprite() : _defaultPlayerIcon);
}

void MapUi::HideUiWindow() {
    GameStateContextService::Instance->WithdrawState(*_mapState);  // A pop-up may have opened over it since.
    UIControllerBase::HideUiWindow();
    Select(nullptr);
}

// Tabs are matched to areas by their order: the first is enabled by a visit to "1.0", the second
// by one to "2.0". The lock is looked up by name before it is added, so opening the window again
// adds no second one.
void MapUi::EnableTabs() {
    int area = 1;
    for (engine::ui::Tab* tab : _tabView->Tabs()) {
        Element* header = tab->Header();
        header->SetEnabled(HasVisited(fmt::format("{}.0", area++)));
        if (!header->Q("image-lock")) header->Add("image-lock")->SetName("image-lock");
    }
}

// The first click selects a place and a second on it teleports. A place not yet visited ignores
// the click and leaves the selection as it is.
void MapUi::NodeClicked(MapNode& node) {
    if (&node == _selectedNode) return TeleportToSelectedNode();
    if (node.Enabled()) Select(&node);
}

void MapUi::Select(MapNode* node) {
    if (_selectedNode) _selectedNode->SetSelected(false);
    _selectedNode = node;
    if (node) node->SetSelected(true);
    _teleportButton->SetDisplay(node != nullptr);
    _selectZoneButton->SetDisplay(node == nullptr);
}

void MapUi::TeleportToSelectedNode() {
    if (!_selectedNode) return engine::Log::Error("Unable to teleport! Selected node is null or empty");
    // Refers to the node's own string, which outlives the selection that `HideUiWindow` clears.
    const std::string& scene = _selectedNode->SceneName();
    HideUiWindow();
    PositionerService::Instance->TryChangeScene(scene, true);
}

void MapUi::OnSceneLoaded(const std::string& scene) {
    const auto node = std::ranges::find(_nodes, scene, &MapNode::SceneName);
    if (node == _nodes.end()) return;
    node->Root().Append(_playerIcon);
    // Not in the frames just after a scene loads, which are busy enough already.
    engine::Tween::Delay(this, 0.25f, [this] { PrepareArt(); });
}

// Goes by the first character of the scene's name, so "1.6" gives tab 0 and "2.0" gives tab 1.
int MapUi::AreaTab() {
    if (engine::World::SceneName().starts_with('1')) return 0;
    if (engine::World::SceneName().starts_with('2')) return 1;
    return -1;
}

void MapUi::PrepareArt() {
    // An area's art is large, and making it on the frame that opens the window would hold that frame up. So when the
    // hero arrives in the world, the art that the window will open on is made in the background, at the size shown.
    const bool open = Root->IsDisplayed();
    Root->SetDisplay(true);
    const engine::Vec2 page = _tabView->ActiveTab() ? _tabView->ActiveTab()->Size() : engine::Vec2{};
    Root->SetDisplay(open);
    const std::vector<engine::ui::Tab*> tabs = _tabView->Tabs();
    const int area = AreaTab();
    const engine::ui::Tab* tab = area >= 0 && area < static_cast<int>(tabs.size()) ? tabs[area] : _tabView->ActiveTab();
    const engine::Sprite* art = tab ? tab->GetImage() : nullptr;
    if (!art || page.x <= 0) return;
    const float scale = engine::ui::UISystem::Get().Scale();
    // The art is fitted inside the page with its proportions kept. Art of 2000 by 1000 on a page
    // of 1000 by 800 takes the smaller of 0.5 and 0.8, so 1000 by 500, and a UI scale of 2 makes
    // that 2000 by 1000.
    const engine::Vec2 fit = art->Size() * std::min(page.x / art->Size().x, page.y / art->Size().y) * scale;
    art->Prepare(_artWorker, this, engine::RoundToInt(fit.x), engine::RoundToInt(fit.y));
}

}  // namespace game
