/*
 * Moves the hero between scenes and keeps him at work there until a condition given by the caller
 * holds. GoTo plans a route with the atlas and removes what blocks it, by calling Train or Farm,
 * which in turn call GoTo to reach their own scene. Farm hands over to Fight or Gather, and both
 * run their step inside KeepUp, the loop that also closes windows, calls the watch hook and
 * collects loot. Since watch is called in each round, it must be set before any of this work
 * starts. A Setback thrown on the way passes through to the caller.
 */
#include "story/bot/field.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "foundation/game_service.h"
#include "foundation/scene_names.h"
#include "hero/hero_service.h"
#include "hero/movement/path_finder_service.h"
#include "hero/movement/target_control_service.h"
#include "progression/cards/enemy_card.h"
#include "progression/cards/gathering_config.h"
#include "story/bot/atlas.h"
#include "story/bot/facts.h"
#include "story/bot/hands.h"
#include "world/characters/portal.h"
#include "world/gathering/gathering_interactable.h"

namespace story {

using namespace game;
using engine::World;

namespace {

constexpr float SecondsBetweenLooks = 2;
/// An enemy that takes more blows than this is left for later.
constexpr float MostBlowsToKill = 9;

// The map names its nodes with underscores where scenes have dots, so "2.0" is looked up as "2_0".
std::string MapNodeOf(std::string scene) {
    std::ranges::replace(scene, '.', '_');
    return scene;
}

bool IsOnTheMap(const std::string& scene) {
    return HasVisited(scene) && scene != scenes::Tutorial && scene != scenes::FirstBoss &&
           scene.find("boss") == std::string::npos;
}

// One blow is reckoned as attack minus armor. With an attack of 30 against an armor of 10, up to
// 180 health is accepted, which is 20 times 9. Armor that equals or exceeds the attack leaves
// nothing above zero on the right, so an enemy with any health is refused.
bool IsFairGame(const EnemyCard& enemy) {
    const float attack = PlayerStatsCollectionService::Instance->GetValue(Stat::PAtk);
    const BigCardStats stats = enemy.GetBigCardStats();
    return stats.Hp <= (attack - stats.Armor) * MostBlowsToKill;
}

}  // namespace

// Each round plans afresh from the scene the hero is in and takes one step: train, farm, teleport
// or cross. This matters because training and farming can end in another scene than they began in.
void Field::GoTo(const std::string& scene) {
    while (Scene() != scene) {
        const std::vector<Road> route = _atlas.Route(Scene(), scene);
        const auto closed = std::ranges::find_if_not(route, &Road::IsOpen);
        // The missing level is dealt with first, wherever on the route the closed road lies. Kills
        // are only farmed when the closed road is the very next one; until then the hero travels
        // towards it.
        if (closed != route.end() && Level() < closed->level) {
            Train([&] { return Level() >= closed->level; });
        } else if (closed == route.begin()) {
            Farm(_atlas.HauntOf(*closed->prey), [&] { return closed->IsOpen(); });
        } else {
            // Searches backwards from the closed road, or from the end if all are open. If the
            // third road is closed, the end of the second is tried, then the end of the first.
            // Without a hit, or without teleporting, the hero walks one road.
            const auto furthest = std::find_if(std::make_reverse_iterator(closed), route.rend(),
                                               [](const Road& road) { return IsOnTheMap(road.to); });
            if (furthest == route.rend() || !TryTeleport(furthest->to)) Cross(route.front());
        }
    }
}

void Field::GoToAny(const std::vector<std::string>& scenes) {
    std::optional<std::pair<std::size_t, std::string>> nearest;
    for (const std::string& scene : scenes) {
        if (!HasVisited(scene)) continue;
        // Pairs compare by the number of roads first, and the scene name settles a tie.
        const std::pair choice(_atlas.Route(Scene(), scene).size(), scene);
        if (!nearest || choice < *nearest) nearest = choice;
    }
    // With none visited yet, the first in the list is the goal, so the list must not be empty.
    GoTo(nearest ? nearest->second : scenes.front());
}

// False means that teleporting is not unlocked yet and nothing was tapped. True is returned only
// after the new scene has been reached.
bool Field::TryTeleport(const std::string& scene) {
    if (!IsDone(QuestsNames::Q7craftcopperboots)) return false;
    _hands.CloseAll();
    _hands.Tap("Hud/Map");
    engine::ui::Element* map = engine::ui::FindShown("MapWindow/<TabView>");
    if (!map) throw playtest::Failure("The map does not open");
    _hands.TapOnItsTab(*map->Require(MapNodeOf(scene)));
    _hands.Tap("TeleportButton");
    _hands.Game().UntilScene(scene);
    return true;
}

void Field::Cross(const Road& road) {
    _hands.CloseAll();
    for (Portal* portal : World::FindAll<Portal>()) {
        // A portal that is still shut although its road counts as open was set up before the hero
        // had the level. Leaving by the first road towards the town makes GoTo plan again, and
        // coming back starts this scene anew.
        if (portal->sceneName != road.to) continue;
        // A portal looks at the hero's level only when its scene starts.
        if (!portal->opened) return Cross(_atlas.Route(Scene(), scenes::Town).front());
        _hands.SetAutoFight(false);
        _hands.Game().Reach(portal->GetObject());
        _hands.Until("the scene " + road.to, [&] { return Scene() == road.to; });
        return _hands.Game().UntilScene(road.to);
    }
}

void Field::Farm(const Haunt& haunt, const Condition& done) {
    // Checked before travelling, so that a goal already met costs no journey.
    if (done()) return;
    GoTo(haunt.scene);
    haunt.IsNode() ? Gather(haunt, done) : Fight(done);
}

// Every round lasts for one gained level at most, as the level is captured when the round begins.
// The training ground is then chosen again with the stats the hero has by now.
void Field::Train(const Condition& done) {
    while (!done()) Farm(TrainingGround(), [&, level = Level()] { return Level() > level || done(); });
}

const Haunt& Field::TrainingGround() const {
    // The first haunt is the fallback and is not itself tested for strength. Its experience is
    // also the bar that others must reach.
    const Haunt* best = &_atlas.Haunts().front();
    for (const Haunt& haunt : _atlas.Haunts()) {
        if (haunt.isBoss || haunt.IsNode() || !_atlas.IsWithinReach(haunt.scene)) continue;
        // At equal experience the later haunt wins. The cast throws for a card that is no enemy,
        // so gathering nodes have to be skipped before it.
        if (haunt.card->experience >= best->card->experience &&
            IsFairGame(dynamic_cast<const EnemyCard&>(*haunt.card))) {
            best = &haunt;
        }
    }
    return *best;
}

void Field::Fight(const Condition& done) {
    KeepUp(done, [&] {
        _hands.SetAutoFight(true);
        // Auto-fight leaves a character alone that the player has chosen, until the hero is sent elsewhere.
        const auto& target = TargetControlService::Instance->InteractionTarget;
        if (!HeroService::Instance->IsAutoFighting && !target) {
            // It is still locked.
            if (auto* enemy = PathFinderService::Instance->FindClosestAliveEnemy(HeroService::Instance->Position())) {
                _hands.Game().Reach(dynamic_cast<engine::Component&>(*enemy).GetObject());
            }
        }
        // The target is read through a reference, so this sees a change made by the steps above. A
        // short walk to the side makes the hero let go of a character he cannot attack.
        if (target && !target.As<IAutoAttackable>()) _hands.WalkTo(HeroService::Instance->Position().x + 2);
    });
}

void Field::Gather(const Haunt& haunt, const Condition& done) {
    KeepUp(done, [&] {
        _hands.SetAutoFight(false);
        const auto* worked = TargetControlService::Instance->InteractionTarget.As<GatheringInteractable>();
        // A node of the right kind is already being worked, and reaching for one again would only
        // interrupt it.
        if (worked && &worked->Config() == haunt.card) return;
        std::vector<GatheringInteractable*> nodes = World::FindAll<GatheringInteractable>();
        std::erase_if(nodes, [&](const auto* node) { return &node->Config() != haunt.card; });
        const auto distance = [](const auto* node) {
            return engine::Distance(node->Position(), HeroService::Instance->Position());
        };
        // The minimum of an empty list is undefined, so the scene has to hold at least one node
        // with this card.
        _hands.Game().Reach(std::ranges::min(nodes, {}, distance)->GetObject());
    });
}

void Field::KeepUp(const Condition& done, const std::function<void()>& work) {
    // The scene is remembered at the start, because the work was chosen for it. Leaving it by
    // accident ends the work with a Setback rather than going on in the wrong place.
    for (const std::string scene = Scene(); !done();) {
        _hands.CloseAll();
        if (Scene() != scene) throw Setback("strayed through a portal");
        watch();
        work();
        _hands.Wait(SecondsBetweenLooks);
        _hands.PickUpLoot();
    }
}

}  // namespace story
