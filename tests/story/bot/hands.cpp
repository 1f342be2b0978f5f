/*
 * Turns the bot's intentions into taps, swipes and waits on the playtest driver. Pauses go through
 * Wait, which throws a Setback once the hero is dead, so whatever is built on it can be cut short.
 * CloseAll and Recover wait on the driver directly instead, because they must also work while he
 * is dead. A Failure, in contrast, means that the interface did not behave as expected.
 */
#include "story/bot/hands.h"

#include "economy/items/item.h"
#include "economy/loot/loot_item.h"
#include "economy/loot/loot_manager.h"
#include "economy/trading/trader.h"
#include "engine/render/camera.h"
#include "engine/ui/inspector.h"
#include "engine/ui/tab_view.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "playtest/sight.h"
#include "progression/tutorial/states.h"
#include "story/bot/facts.h"

namespace story {

using namespace game;
using playtest::Failure;

namespace {

constexpr float SecondsPerTap = 0.6f;

/// What makes a pop-up or a window go, those that lie on top first.
const char* const WaysOut[] = {"Rewards/fade", "OfflineProgress/Button", "ButtonClose", "Close", "Hud/Map"};

std::optional<engine::Vec2> WayOut() {
    for (const char* name : WaysOut) {
        for (engine::ui::Element* element : engine::ui::FindAllShown(name)) {
            // Elements without a free point to tap are passed over, so the search goes on to what
            // lies on top of them.
            if (const auto point = engine::ui::TapPoint(*element)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsWorldInView() {
    return dynamic_cast<NoWindowsOpenState*>(&GameStateContextService::Instance->GetState()) &&
           !PositionerService::Instance->IsChanging() && !engine::ui::FindShown("Close");
}

void Hands::Wait(float seconds) {
    _game.Wait(seconds);
    if (HeroService::Instance->isDead) throw Setback("died");
}

void Hands::Until(const std::string& what, const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the clock, so one that already holds costs no time, and one
    // that comes true during the last pause still counts.
    for (const double end = Now() + maxSeconds; !condition(); Wait(0.2f)) {
        if (Now() > end) throw Failure("Waited in vain for " + what);
    }
}

void Hands::Tap(const std::string& name) {
    _game.Tap(name);
    Wait(SecondsPerTap);
}

void Hands::Tap(engine::ui::Element& element) {
    // Scrolling moves the element, so the point to tap is worked out only afterwards.
    engine::ui::ScrollIntoView(element);
    const auto point = engine::ui::TapPoint(element);
    if (!point) throw Failure(engine::ui::Describe(element) + " is covered");
    _game.TapAt(*point);
    Wait(SecondsPerTap);
}

void Hands::TapOnItsTab(engine::ui::Element& element) {
    if (auto* tab = element.Ancestor<engine::ui::Tab>(); tab && !tab->IsDisplayed()) Tap(*tab->Header());
    Tap(element);
}

void Hands::PickUpLoot() {
    // Loot can vanish while earlier pieces are being swiped. Handles notice that, where plain
    // pointers would dangle.
    std::vector<engine::Handle<LootItem>> pickups;
    for (LootItem* loot : LootManager::GetAvailableLootItems()) pickups.emplace_back(loot);
    for (const auto& loot : pickups) {
        if (!loot || loot->Picked || !engine::Camera::Main()) continue;
        const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(loot->Position());
        if (!playtest::ReachesWorld(point) || !Trader::CanAdd({{loot->item, static_cast<float>(loot->count)}}))
            continue;
        // Unlike a tap, a swipe does not send the hero there.
        _game.DragBetween(point, point + engine::Vec2{12, 0});
    }
}

void Hands::WalkTo(float x) {
    if (const auto ground = playtest::GroundTowards({x, HeroService::Instance->Position().y})) _game.TapAt(*ground);
}

void Hands::SetAutoFight(bool on) {
    // The button toggles, so tapping it when the state is already right would turn it the wrong
    // way.
    if (HeroService::Instance->IsAutoFighting != on) _game.Tap("Hud/AutoFight");
}

void Hands::TalkTo(engine::GameObject& character, const std::string& window) {
    if (_game.IsShown(window)) return;
    CloseAll();
    SetAutoFight(false);
    _game.Reach(character);
    Until(window, [&] { return _game.IsShown(window); });
    Wait(SecondsPerTap);
}

void Hands::CloseAll() {
    for (int tries = 0; !IsWorldInView(); ++tries) {
        // At 0.6 seconds a round, 40 rounds give up after about 24 seconds.
        if (tries == 40) throw Failure("Cannot get back to the world");
        // During a scene change nothing is tapped and the round only waits.
        if (const auto point = PositionerService::Instance->IsChanging() ? std::nullopt : WayOut()) _game.TapAt(*point);
        _game.Wait(SecondsPerTap);
    }
}

void Hands::Recover() {
    if (HeroService::Instance->isDead) {
        _game.UntilShown("RessurectButton");
        _game.Wait(2);
        // Pop-ups may cover the button for getting up, so they are cleared first. The loop stops
        // when neither is shown or nothing can be tapped.
        while (const auto point = _game.IsShown("Close") || _game.IsShown("Rewards/fade") ? WayOut() : std::nullopt) {
            _game.TapAt(*point);
            _game.Wait(SecondsPerTap);
        }
        _game.Tap("RessurectButton");
        ++_deaths;
        _game.Wait(3);
    }
    // Runs for a living hero too, so the next plan starts with the world in view.
    CloseAll();
}

}  // namespace story
