/*
 * Connects the tower's services and the loaded save to the tower window. Each presenter subscribes
 * in its constructor and then acts only on events: floors are rebuilt as a whole, essence figures
 * are recalculated, and upgrades are handed over. The window may not exist when an event arrives,
 * so each use of it is preceded by a null check.
 */
#include "screens/progression/tower/tower_presenters.h"

#include <algorithm>

#include "engine/core/signal_bus.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "progression/cards/enemy_card.h"
#include "screens/progression/tower/tower_floor_visual.h"
#include "screens/progression/tower/tower_npc_ui.h"
#include "world/tower/floor_generation.h"
#include "world/tower/new_tower_service.h"
#include "world/tower/tower_assets.h"
#include "world/tower/tower_essence_generator_service.h"

namespace game {

namespace {

constexpr int FloorsShownAhead = 2;
constexpr int FewestFloorsShown = 5;

}  // namespace

TowerFloorPresenter::TowerFloorPresenter(PlayerDataStorageService& storage, IFloorFactory& floorFactory,
                                         NewTowerService& tower, const TowerLayout& layout)
    : _floorFactory(floorFactory), _towerService(tower), _layout(layout) {
    engine::SignalBus::Instance->Subscribe<TowerWonSignal>(this, [this] { LoadFloors(); });
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, [this](const AppLoadedSceneSignal& loaded) {
        // Other scenes are ignored; the list is rebuilt on arrival in town.
        if (loaded.Scene == scenes::Town) LoadFloors();
    });
    storage.Loaded.Subscribe(this, &TowerFloorPresenter::LoadFloors);
    // Otherwise a player who waits in town for the new day would find the start button still disabled.
    NewTowerService::OnEntranceTicketsChanged.Subscribe(this, [this] { LoadFloors(); });
}

void TowerFloorPresenter::LoadFloors() {
    // Comes before the check for a window, so that old cards are let go even when there is no
    // window to show new ones.
    ReleaseFloors();
    TowerNpcUI* window = TowerNpcUI::Instance;
    if (!window) return;
    window->ClearFloors();
    const int lastFloor = static_cast<int>(_layout.floors.size()) - 1;
    // With 20 as the last floor, having reached floor 7 shows up to 9, and having reached 19 shows
    // up to 20, not 21. Having reached floor 1 gives 3, which is raised to 5.
    const int top = std::max(std::min(_towerService.ReachedFloor() + FloorsShownAhead, lastFloor), FewestFloorsShown);
    // Runs downward so that the highest floor is added first. Index 0 of the layout gets no card.
    for (int number = top; number >= 1; --number)
        window->AddFloorVisual(_spawnedVisuals.emplace_back(MakeFloor(number)));
}

void TowerFloorPresenter::ReleaseFloors() {
    // The window's list may still hold the cards at this point, so dropping the pointers alone
    // would not be enough to end their click subscriptions.
    for (const auto& floor : _spawnedVisuals) floor->Disable();
    _spawnedVisuals.clear();
}

std::shared_ptr<TowerFloorVisual> TowerFloorPresenter::MakeFloor(int number) {
    using State = TowerFloorVisual::StateEnum;
    const FloorInstance floor = _floorFactory.GenerateFloor(number);
    // The card shows the health, attack and picture of the first enemy only, while the amount
    // counts all spawns. A floor without spawns throws here.
    const SpawnData& enemy = floor.Spawns.at(0);
    const int next = _towerService.ReachedFloor() + 1;

    auto card = std::make_shared<TowerFloorVisual>();
    card->SetFloor(number);
    card->SetAmount(static_cast<int>(floor.Spawns.size()));
    card->SetHealth(enemy.Stats.GetValue(Stat::MaxHp));
    card->SetAttack(enemy.Stats.GetValue(Stat::PAtk));
    card->SetIcon(enemy.Card->sprite);
    // With floor 4 reached, next is 5: floors 1 to 4 are Complete, 5 is Normal, and 6 and above
    // are Locked.
    card->SetFloorState(number < next ? State::Complete : number == next ? State::Normal : State::Locked);
    card->SetAffordable(_towerService.CanEnter());
    card->SetupRewards(*floor.Rewards);
    // The number is ignored because the service decides by itself which floor is next.
    card->SetStartCallback([this](int) { OnStartFloorClicked(); });
    card->Enable();
    return card;
}

void TowerFloorPresenter::OnStartFloorClicked() {
    PlayClickSound();
    _towerService.StartNextFloor();
}

TowerEssencePresenter::TowerEssencePresenter(PlayerDataStorageService& storage, TowerEssenceGeneratorService& generator,
                                             const TowerEssenceGeneratorConfig& config)
    : _data(storage), _generator(generator), _config(config) {
    storage.Loaded.Subscribe(this, &TowerEssencePresenter::OnLoaded);
}

void TowerEssencePresenter::OnLoaded() {
    // The flag is set only if the window exists, so a load without one leaves the subscribing to a
    // later load. Further loads do not subscribe again, which would make one click collect twice.
    if (TowerNpcUI::Instance && !std::exchange(_subscribed, true)) {
        TowerNpcUI::Instance->OnCollectClicked.Subscribe(this, &TowerEssencePresenter::OnCollectEssence);
        _generator.OnEssenceChanged.Subscribe(this, &TowerEssencePresenter::OnEssenceChanged);
        _generator.OnNextEssenceTimeCalculated.Subscribe(this, &TowerEssencePresenter::OnNextEssenceCalculated);
    }
    // Runs at every load, as a newly loaded save brings other figures even when the subscriptions
    // already stand.
    OnEssenceChanged();
}

void TowerEssencePresenter::OnCollectEssence() {
    _generator.Collect();
}

void TowerEssencePresenter::OnEssenceChanged() {
    if (!TowerNpcUI::Instance) return;
    const TowerData& tower = _data.Model().Tower;
    // Both the cap and the hourly rate grow with the completed floors. With 3 floors, a multiplier
    // of 10 and a rate of 2.5, the bar gets a maximum of 30 and a rate of 7, rounded down from
    // 7.5. Without a completed floor both are 0.
    const auto floors = static_cast<float>(tower.lastCompletedFloor);
    TowerNpcUI::Instance->SetEssence(engine::FloorToInt(tower.essence),
                                     engine::FloorToInt(_config.capPerFloorMultiplier * floors),
                                     engine::FloorToInt(_config.essencePerFloorPerHour * floors));
}

void TowerEssencePresenter::OnNextEssenceCalculated(int milliseconds) {
    if (TowerNpcUI::Instance) TowerNpcUI::Instance->SetNextEssenece(milliseconds);
}

TowerUpgradesPresenter::TowerUpgradesPresenter(PlayerDataStorageService& storage, TowerUpgradesScriptable& config) {
    // The config is captured by reference and must live as long as the subscription.
    storage.Loaded.Subscribe(this, [&config] {
        if (TowerNpcUI::Instance) TowerNpcUI::Instance->SetUpgrades(config);
    });
}

}  // namespace game
