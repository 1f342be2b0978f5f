#pragma once

#include "engine/core/worker.h"
#include "foundation/scenes/preseter.h"
#include "ports/map_window.h"
#include "ui/framework/ui_controller_base.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class TabView;
}

namespace game {

/// A place on the map. Its element is named after its scene, with "_" for ".".
class MapNode {
public:
    explicit MapNode(engine::ui::Element& root);

    engine::ui::Element& Root() const { return *_root; }
    const std::string& SceneName() const { return _sceneName; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    void SetSelected(bool selected);

private:
    engine::ui::Element* _root;
    engine::ui::Element* _icon;
    std::string _sceneName;
    bool _enabled = false;
};

/// The world map, with a tab for each area. It teleports the hero to any place that they have visited.
class MapUi : public UIControllerBase, public IPreseter, public IMapWindow {
public:
    MapUi();
    void Describe(engine::Fields& fields) override;
    void CustomAwake() override;
    void ShowUiWindow() override;
    void HideUiWindow() override;
    engine::ui::Element* RootElement() const override { return Root; }

private:
    void RegisterCallbacks() override;
    void EnableTabs();
    void NodeClicked(MapNode& node);
    void Select(MapNode* node);
    void TeleportToSelectedNode();
    void OnSceneLoaded(const std::string& scene);
    /// The tab of the area that the hero is in, or -1 to leave the tab as it is.
    static int AreaTab();
    void PrepareArt();

    engine::Sprite* _defaultPlayerIcon = nullptr;
    std::shared_ptr<IState> _mapState;
    engine::ui::TabView* _tabView = nullptr;
    engine::ui::Element* _playerIcon = nullptr;
    engine::ui::Element* _selectZoneButton = nullptr;
    engine::ui::Element* _teleportButton = nullptr;
    std::vector<MapNode> _nodes;
    MapNode* _selectedNode = nullptr;
    engine::Worker _artWorker;
};

}  // namespace game
