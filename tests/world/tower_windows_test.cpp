#include "foundation/state/game_state_context_service.h"
#include "progression/tutorial/states.h"
#include "ui/windows/map_ui.h"
#include "world/tower/floor_generation.h"
#include "world/tower/new_tower_service.h"
#include "world/world_fixture.h"

namespace game {
namespace {

using namespace engine;

class TowerWindows : public WorldTest {
protected:
    void SetUp() override {
        BootIn("1.0", {{"Configs/TowerEssenceGeneratorConfig", R"({"type": "TowerEssenceGeneratorConfig"})"}});
    }
};

// A floor loads without the scene change that closes the windows, so starting it closes them itself: one that outlasts
// the town, such as the map, would otherwise stay open over the floor, and its state would keep the floor busy.
TEST_F(TowerWindows, AFloorStartsWithNoWindowOpen) {
    NewTowerService::Instance->Model().entranceTickets = 1;
    auto* map = World::FindFirst<MapUi>();
    ASSERT_TRUE(map);
    map->ShowUiWindow();
    ASSERT_TRUE(map->IsOpen());
    NewTowerService::Instance->StartNextFloor();
    game->Step(3);
    ASSERT_TRUE(World::SceneServices().Find<LoadedFloor>());
    EXPECT_FALSE(UIControllerBase::IsAnyOpen());
    EXPECT_TRUE(dynamic_cast<const NoWindowsOpenState*>(&GameStateContextService::Instance->GetState()));
}

}  // namespace
}  // namespace game
