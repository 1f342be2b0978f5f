#include "soak/monkey.h"

#include <fmt/format.h>

#include "economy/items/usable_item.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_router.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scene_names.h"
#include "foundation/scenes/positioner_service.h"
#include "hero/hero_service.h"
#include "hero/movement/interactable.h"
#include "playtest/sight.h"
#include "ports/inventory_screen.h"
#include "progression/heroes/alternative_characters_service.h"
#include "ui/framework/ui_controller_base.h"
#include "world/bosses/boss_chest.h"
#include "world/characters/portal.h"
#include "world/events/elites.h"
#include "world/tower/new_tower_service.h"

namespace soak {

using namespace engine;
using enum InputEvent::Kind;

namespace {

constexpr std::size_t RememberedActions = 25;
constexpr int ControlsCompared = 3;
/// Longer than any floor's or event level's timer.
constexpr int FloorSeconds = 120;

void CollectControls(ui::Element& element, std::vector<ui::Element*>& controls) {
    if (!element.IsEnabledSelf() || !element.IsDisplayed()) return;
    if (ui::PointerRouter::HasPointerHandler(element)) controls.push_back(&element);
    for (const ui::Ref<>& child : element.OwnChildren()) CollectControls(*child, controls);
}

/// Alike for controls of one kind, such as all the slots of a bag.
std::string KindOf(ui::Element& control) {
    return fmt::format("{}/{}/{}{}", control.OwnerDocument()->Name(), control.Parent() ? control.Parent()->Name() : "",
                       control.Name(), control.Classes().empty() ? "" : "." + ui::TextOf(control.Classes().front()));
}

bool IsInPlay() {
    return !game::scenes::IsStartUp(World::SceneName()) && !game::PositionerService::Instance->IsChanging();
}

bool IsShown(std::string_view path) {
    return !ui::FindAllShown(path).empty();
}

}  // namespace

void Monkey::Play(int actions) {
    for (int action = 0; action < actions; ++action) {
        try {
            Act();
        } catch (const playtest::Failure& failure) {
            throw playtest::Failure(
                fmt::format("{} at action {}, after:\n{}", failure.what(), action, fmt::join(_lastActions, "\n")));
        }
    }
}

void Monkey::Act() {
    if (Runtime::Instance->HasQuit()) return Relaunch();
    const std::pair<int, std::function<void()>> perThousand[] = {
        {650, [this] { TapControl(); }}, {40, [this] { OpenWindow(); }}, {55, [this] { _game.TapAt(AnyPoint()); }},
        {40, [this] { Visit(); }},       {50, [this] { Drag(); }},       {30, [this] { PressAndHold(); }},
        {30, [this] { Scroll(); }},      {50, [this] { Type(); }},       {25, [this] { _game.Step(_dice.Below(60)); }},
        {8, [this] { ChangeScene(); }},  {3, [this] { SwitchHero(); }},  {5, [this] { _game.Pause(); }},
        {8, [this] { Draw(); }},         {1, [this] { Relaunch(); }},    {3, [this] { ClimbTower(); }},
        {2, [this] { PlayEvent(); }},
    };
    int roll = _dice.Below(1000);
    for (const auto& [share, action] : perThousand) {
        if ((roll -= share) < 0) return action();
    }
}

void Monkey::TapControl() {
    const Vec2 point = ControlPoint();
    // Some taps come twice in one frame, before the screen could answer the first.
    if (_dice.OneIn(12)) {
        Input::Instance->Queue({.kind = PointerDown, .position = point});
        Input::Instance->Queue({.kind = PointerUp, .position = point});
    }
    _game.TapAt(point);
}

void Monkey::Visit() {
    if (!_goal) {
        std::vector<Collider*> others = World::FindAll<Collider>();
        std::erase_if(others, [](Collider* other) { return other->GetObject().Layer() != "NPC"; });
        if (others.empty()) return _game.TapAt(AnyPoint());
        _goal = &_dice.Among(others)->GetObject();
    }
    Note("visit " + _goal->Name());
    const auto onGoal = playtest::TapPoint(*_goal);
    const auto point = onGoal ? onGoal : playtest::GroundTowards(_goal->Position());
    if (onGoal || _dice.OneIn(20)) _goal = {};
    if (!point) return TapControl();
    _game.TapAt(*point);
    _game.Step(_dice.Below(90));
}

/// Spares the walk to a character, and the way out of whatever window is open. The hero is put beside the character,
/// who would end the interaction, and close the window, on the next frame if the hero stood out of reach.
void Monkey::OpenWindow() {
    if (!IsInPlay()) return _game.Step();
    game::UIControllerBase::CloseAllWindows();
    _game.Step();
    std::vector<game::IInteractable*> characters = World::FindAll<game::IInteractable>();
    std::erase_if(characters, [](game::IInteractable* other) {
        return dynamic_cast<game::IAutoAttackable*>(other) || dynamic_cast<game::Portal*>(other);
    });
    if (_dice.OneIn(4) && UseAnItem()) return _game.Step(10);
    const std::vector<ui::Element*> buttons = ui::FindAllShown("Hud/.hud-button");
    Note("open a window");
    if (!characters.empty() && !_dice.OneIn(3)) {
        Meet(*_dice.Among(characters));
    } else if (!buttons.empty()) {
        _game.TapAt(ui::PanelToScreen(_dice.Among(buttons)->WorldRect().Center()));
    }
    _game.Step(10);
}

void Monkey::Meet(game::IInteractable& character) {
    if (auto* component = dynamic_cast<Component*>(&character); component && game::HeroService::Instance->View()) {
        Note("beside " + component->GetObject().Name());
        game::HeroService::Instance->Transform().SetPosition(component->Position() + Vec2{1, 0});
    }
    character.Interact();
}

/// Some windows, such as the renaming one, only an item opens. It finds the item in the bag and taps its Use button, as
/// a player would; it only spares the search through the pages. Each kind of item is as likely as any other, however
/// many stacks of it there are, but one time in three it takes one that is kept on use: those open windows.
bool Monkey::UseAnItem() {
    std::vector<game::UsableItem*> usable;
    const bool kept = _dice.OneIn(3);
    for (const auto& stack : game::PlayerDataStorageService::Instance->CurrentHero().inventory) {
        auto* item = stack ? dynamic_cast<game::UsableItem*>(stack->Item) : nullptr;
        if (item && item->CanUse() && std::ranges::count(usable, item) == 0 && (!kept || !item->spendable))
            usable.push_back(item);
    }
    if (usable.empty()) return false;
    const game::Item* item = _dice.Among(usable);
    Note("use " + item->AssetName());
    if (!IsShown("InventoryWindow/.backdrop")) {
        ui::Element* button = ui::FindShown("Hud/Inventory");
        if (!button || !TapElement(*button)) return true;
        _game.Step(5);
    }
    auto* screen = game::IInventoryScreen::Instance;
    // The way to its cell may first be the tab of the cell's page.
    for (int taps = 0; taps < 2 && screen && screen->SelectedItem() != item; ++taps) {
        ui::Element* way = screen->FindInventorySlot([item](const game::Item& other) { return &other == item; });
        if (!way || !TapElement(*way)) return true;
    }
    if (ui::Element* use = ui::FindShown("InventoryWindow/UseButton"); use && screen->SelectedItem() == item) {
        TapElement(*use);
    }
    return true;
}

bool Monkey::TapElement(ui::Element& element) {
    ui::ScrollIntoView(element);
    const auto point = ui::TapPoint(element);
    if (!point) return false;
    Note("tap " + ui::Describe(element));
    _game.TapAt(*point);
    return true;
}

/// Spares the way to the tower and the wait for the floor's end, whose windows only then show.
void Monkey::ClimbTower() {
    game::NewTowerService& tower = *game::NewTowerService::Instance;
    if (!IsInPlay() || !tower.CanEnter()) return _game.Step();
    Note("climb the tower");
    tower.StartNextFloor();
    // As the HUD's button would, so that floors are won where the hero is strong enough.
    if (!_dice.OneIn(4)) game::HeroService::Instance->StartAutoFight();
    // Until the floor's scene has replaced the window of the floor before.
    _game.Step(2);
    const auto ended = [] { return IsShown("TowerWon/.backdrop") || IsShown("TowerLost/.backdrop"); };
    for (int second = 0; second < FloorSeconds && !ended(); ++second) _game.Wait(1);
}

/// Spares the way into an event's level and the minute of its fight: its end shows the Easter level's victory, drops
/// the harvest level's chest, which it then opens, and lets the summer elite die or vanish.
void Monkey::PlayEvent() {
    if (!IsInPlay()) return _game.Step();
    const char* const levels[] = {"1.event.easter", "1.event.harvest", "1.event.summer"};
    const std::string level = _dice.Among(levels);
    Note("play " + level);
    game::PositionerService::Instance->TryChangeScene(level, true);
    for (int second = 0; second < 10 && !(World::SceneName() == level && IsInPlay()); ++second) _game.Wait(1);
    if (World::SceneName() != level || !IsInPlay()) return;
    game::HeroService::Instance->StartAutoFight();
    const bool summer = level.ends_with("summer");
    const auto ended = [summer] {
        if (summer) return std::ranges::none_of(World::FindAll<game::Elite>(), &game::Elite::alive);
        return IsShown("EventWon/.backdrop") || !World::FindAll<game::BossChest>().empty();
    };
    for (int second = 0; second < FloorSeconds && !ended(); ++second) _game.Wait(1);
    for (game::BossChest* chest : World::FindAll<game::BossChest>()) Meet(*chest);
    _game.Step(10);
}

void Monkey::Drag() {
    const Vec2 from = ControlPoint();
    const Vec2 to = _dice.OneIn(3) ? AnyPoint() : ControlPoint();
    Note("drag");
    _game.DragBetween(from, to);
}

/// The finger may well stay down into the next action.
void Monkey::PressAndHold() {
    const Vec2 point = ControlPoint();
    Note("hold");
    Input::Instance->Queue({.kind = PointerDown, .position = point});
    _game.Step(1 + _dice.Below(25));
    Input::Instance->Queue({.kind = _dice.OneIn(3) ? PointerMove : PointerUp, .position = point + Vec2{0, 30}});
    _game.Step();
}

void Monkey::Scroll() {
    Input::Instance->Queue({.kind = Wheel, .position = AnyPoint(), .wheel = static_cast<float>(_dice.Below(21) - 12)});
    _game.Step();
}

void Monkey::Type() {
    const std::string texts[] = {"Wren", "WELCOME",  "ann@example.com", "7",     "-1",       "99999999999",
                                 " ",    "{}{0} %s", "<b><color=",      "Ünï 🔥", "\xff\xc3", std::string(300, 'w')};
    const char* const keys[] = {"Backspace", "Delete", "Left", "Right", "Home", "End", "Return", "Tab", "Escape", "A"};
    if (_dice.OneIn(2)) {
        const std::string& text = _dice.Among(texts);
        Note("type " + text.substr(0, 20));
        return _game.Type(text);
    }
    const char* key = _dice.Among(keys);
    Note(fmt::format("key {}", key));
    Input::Instance->Queue({.kind = KeyDown, .text = key, .control = _dice.OneIn(4)});
    _game.Step();
}

void Monkey::ChangeScene() {
    if (!IsInPlay()) return _game.Step();
    const std::vector<std::string> scenes = Resources::Instance->PathsUnder("Scenes");
    std::string scene = _dice.Among(scenes).substr(std::strlen("Scenes/"));
    const char* const towns[] = {game::scenes::Town, "1.1", "2.0", "3.0"};
    if (game::scenes::IsStartUp(scene) || _dice.OneIn(2)) scene = _dice.Among(towns);
    Note("go to " + scene);
    game::PositionerService::Instance->TryChangeScene(scene, _dice.OneIn(2));
    _game.Step();
}

void Monkey::SwitchHero() {
    Note("switch hero");
    if (IsInPlay()) game::AlternativeCharactersService::Instance->TryChangeHeroTo(_dice.Below(4));
    _game.Step();
}

void Monkey::Relaunch() {
    const double hours[] = {0, 0.1, 3, 26, 24 * 9, 24 * 400, -5};
    const double away = _dice.Among(hours);
    Note(fmt::format("relaunch {} hours later", away));
    _game.Relaunch(TimeSpan::FromHours(away));
    // Now and then it has to find its own way through the login screen. Its taps may have left the cloud behind.
    if (!_dice.OneIn(4)) _game.Start(playtest::SaveChoice::LocalIfAsked);
}

void Monkey::Draw() {
    const Vec2 size = Runtime::Instance->ScreenSize();
    Canvas canvas(ToInt(size.x), ToInt(size.y));
    Runtime::Instance->Draw(canvas);
    _game.Step();
}

Vec2 Monkey::ControlPoint() {
    std::vector<ui::Element*> controls;
    for (ui::Document* document : ui::Documents()) {
        if (document->IsActive()) CollectControls(*document, controls);
    }
    std::string chosen;
    std::optional<Vec2> best;
    const auto taps = [this](const std::string& kind) { return _taps.contains(kind) ? _taps[kind] : 0; };
    for (int compared = 0; compared < ControlsCompared && !controls.empty();) {
        std::swap(controls[_dice.Below(controls.size())], controls.back());
        ui::Element& control = *controls.back();
        controls.pop_back();
        const Vec2 point = ui::PanelToScreen(control.WorldRect().Center());
        if (!ui::SafeArea().Contains(point) || !control.Contains(ui::PickAtScreen(point))) continue;
        ++compared;
        const std::string kind = KindOf(control);
        if (!best || taps(kind) < taps(chosen)) std::tie(best, chosen) = std::pair(point, kind);
    }
    if (!best) return AnyPoint();
    ++_taps[chosen];
    Note(chosen);
    return *best;
}

std::map<std::string, int> Monkey::WindowsTried() const {
    std::map<std::string, int> windows;
    for (const auto& [kind, taps] : _taps) windows[kind.substr(0, kind.find('/'))] += taps;
    return windows;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Runtime::Instance->ScreenSize();
    const Vec2 point{static_cast<float>(_dice.Below(ToInt(size.x))), static_cast<float>(_dice.Below(ToInt(size.y)))};
    Note(fmt::format("at {}, {}", point.x, point.y));
    return point;
}

void Monkey::Note(std::string action) {
    _lastActions.push_back(fmt::format("  {}: {}", World::SceneName(), action));
    if (_lastActions.size() > RememberedActions) _lastActions.pop_front();
}

}  // namespace soak
