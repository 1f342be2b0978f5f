/*
 * Steers the hero through one boss fight, judging the scene anew in each round. FightBoss loops
 * until the boss is dead or gone: it notes the health, may drink a potion, closes windows and
 * calls Act. Act collects the dangerous stretches of floor, chooses a target, and then retreats,
 * attacks or lures. Dangers and targets are not carried over to the next round, and places are
 * compared by their x alone.
 */
#include "story/bot/boss_fight.h"

#include "economy/items/hero_items.h"
#include "engine/assets/resources.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "hero/hero_service.h"
#include "hero/movement/target_control_service.h"
#include "playtest/sight.h"
#include "story/bot/hands.h"
#include "story/bot/windows.h"
#include "world/bosses/chomper/attacks.h"
#include "world/bosses/dragon/fire_columns.h"
#include "world/bosses/jotunn/jotunn_arm.h"
#include "world/bosses/mammoth/icicles.h"
#include "world/bosses/mammoth/mammoth_boss.h"
#include "world/bosses/mammoth/states.h"

namespace story {

using namespace game;
using engine::GameObject;
using engine::World;

namespace {

// This is also the pause between two rounds, so a new warning can go unseen for about that long.
constexpr float ReactionSeconds = 0.45f;
// Added on both sides of a danger, because the hero is tested as a point: a mark from 3 to 5 is
// avoided from 2.1 to 5.9.
constexpr float Elbowroom = 0.9f;
constexpr float LongestFight = 900;

/// A stretch of the arena's floor.
struct Stretch {
    // The two ends may come in either order, and touching a border is no overlap. Equal ends test
    // a single point: for a stretch from 2 to 4, 2.5 lies inside and 2 does not.
    bool Overlaps(float a, float b) const { return std::max(a, b) > from && std::min(a, b) < to; }

    float from, to;
};

float HeroX() {
    return HeroService::Instance->Position().x;
}

bool IsWarning(const GameObject& object) {
    const bool smoulders = object.Parent() && object.Parent()->GetComponent<dragon::FireColumn>();
    return smoulders || object.Name().ends_with("Warning") || object.GetComponent<mammoth::IcicleTelegraph>();
}

std::vector<Stretch> Dangers() {
    std::vector<Stretch> dangers;
    const auto add = [&](const engine::Rect& area) {
        dangers.push_back({area.x - Elbowroom, area.Max().x + Elbowroom});
    };
    for (const auto* mark : World::FindAll<engine::SpriteRenderer>()) {
        if (mark->IsEnabled() && IsWarning(mark->GetObject())) add(mark->Bounds());
    }
    for (const auto* strike : World::FindAll<Strike>()) {
        const auto* collider = strike->GetComponent<engine::Collider>();
        // The gas has to be braved, since it lasts until the seedling in it is dead.
        if (!collider || dynamic_cast<const chomper::GasCloud*>(strike)) continue;
        // Other strikes count only while their collider is on, but a root attack counts before
        // that too.
        if (collider->IsEnabled() || dynamic_cast<const chomper::RootAttack*>(strike)) add(collider->Bounds());
    }
    return dangers;
}

bool IsSafe(const std::vector<Stretch>& dangers, float from, float to) {
    return std::ranges::none_of(dangers, [&](const Stretch& danger) { return danger.Overlaps(from, to); });
}

/// The middle of the nearest safe tile, on the hero's side of the boss if there is one.
std::optional<float> Refuge(const std::vector<Stretch>& dangers, const BossBase& boss) {
    // The direction from the boss towards the hero's side: -1 when the hero stands to its left.
    const float away = HeroX() < boss.Position().x ? -1.f : 1.f;
    const bool blocksTheWay = boss.bodyAttack && boss.bodyAttack->IsEnabled();
    for (int tiles = 0; tiles < 14; ++tiles) {
        for (const float side : {away, -away}) {
            // Tile centres are tried outwards, the side away from the boss first. With the hero at
            // 7.3 and the boss to the right, that gives 7.5, then 6.5, 8.5, 5.5 and so on, up to
            // 13 tiles off.
            const float x = std::floor(HeroX()) + 0.5f + side * static_cast<float>(tiles);
            // While the boss's body hurts, a refuge must lie at least 2 units from it on the
            // hero's side, so that the way there does not lead through the boss.
            if (blocksTheWay && (x - boss.Position().x) * away < 2) continue;
            if (IsSafe(dangers, x, x)) return x;
        }
    }
    return std::nullopt;
}

bool CanBeHit(const EnemyNpcController& enemy) {
    const auto* collider = enemy.GetComponent<engine::Collider>();
    return enemy.alive && collider && collider->IsEnabled();
}

/// A vein while that breaks the Mammoth's attack, else a weak point or a minion, else the boss. May be null.
engine::Component* ChooseTarget(BossBase& boss) {
    std::vector<engine::Component*> choices;
    const BossState* state = boss.CurrentState.get();
    if (dynamic_cast<const mammoth::RoarState*>(state) || dynamic_cast<const mammoth::HoofState*>(state)) {
        for (auto* vein : World::FindAll<mammoth::IceVein>()) choices.push_back(vein);
    }
    for (auto* enemy : World::FindAll<EnemyNpcController>()) {
        // The boss turns up in this search as well. It is left out here so that it is chosen only
        // when there is nothing else to hit.
        if (enemy != &boss && CanBeHit(*enemy)) choices.push_back(enemy);
    }
    if (choices.empty()) return CanBeHit(boss) ? &boss : nullptr;
    return std::ranges::min(choices, {}, [](const auto* choice) { return std::abs(choice->Position().x - HeroX()); });
}

/// Where the hero comes to stand when sent to attack it.
float PlaceToHit(const engine::Component& target) {
    const engine::Rect bounds = target.RequireComponent<engine::Collider>().Bounds();
    const float reach = HeroService::Instance->AttackRange + 0.5f;
    // A hero already in range stays put, and any other stops at the nearer edge of the range. For
    // a target from 10 to 12 and a reach of 2, a hero at 5 goes to 8, and one at 9 stays.
    return engine::Clamp(HeroX(), bounds.x - reach, bounds.Max().x + reach);
}

void Attack(Hands& hands, engine::Component& target) {
    // The hero is already on this target, so another order is not needed.
    if (TargetControlService::Instance->InteractionTarget.As<engine::Component>() == &target) return;
    // Without a point to tap, the hero walks into range instead, and a later round tries the tap
    // again.
    if (const auto point = playtest::TapPoint(target.GetObject())) return hands.Game().TapAt(*point);
    hands.WalkTo(PlaceToHit(target));
}

/// The Jotunn can be hit only in the fists, and brings them down only on a hero who stands under them.
void LureFist(Hands& hands, const std::vector<Stretch>& dangers) {
    for (const auto* arm : World::FindAll<jotunn::JotunnArm>()) {
        if (!arm->alive) continue;
        const float x = arm->Fist().Position().x;
        // The whole way to the fist must be free of danger, not just its end. Within 2 units the
        // hero counts as standing under it.
        if (std::abs(x - HeroX()) > 2 && IsSafe(dangers, HeroX(), x)) hands.WalkTo(x);
        // Only the first living arm is considered, even when no step was taken, so one round never
        // sends the hero to two fists.
        return;
    }
}

// The order of the checks is the order of priority. A vein is attacked even from dangerous ground,
// and only then comes the retreat. When there is no refuge, the remaining steps find the hero's
// own spot unsafe too, so the round passes without an order.
void Act(Hands& hands, BossBase& boss) {
    const std::vector<Stretch> dangers = Dangers();
    engine::Component* target = ChooseTarget(boss);
    if (dynamic_cast<mammoth::IceVein*>(target)) return Attack(hands, *target);
    if (!IsSafe(dangers, HeroX(), HeroX())) {
        if (const auto refuge = Refuge(dangers, boss)) return hands.WalkTo(*refuge);
    }
    if (!target) return LureFist(hands, dangers);
    if (IsSafe(dangers, HeroX(), PlaceToHit(*target))) Attack(hands, *target);
}

/// The strongest one in the bag; null when there is none.
Stack HealthPotion() {
    for (const char* name : {"Items/GreaterHealthPotion", "Items/HealthPotion"}) {
        if (Stack stack = FindInBag(engine::Resources::Require<Item>(name))) return stack;
    }
    return nullptr;
}

}  // namespace

float FightBoss(Hands& hands) {
    const engine::Handle<BossBase> boss = World::FindFirst<BossBase>();
    hands.SetAutoFight(false);
    float lowest = 1;
    double potionEnds = 0;
    for (const double start = Now(); boss && boss->alive; hands.Wait(ReactionSeconds)) {
        if (Now() - start > LongestFight) throw playtest::Failure("The fight does not end");
        // Health is sampled once a round, so a dip that is healed between two samples does not
        // show in the result.
        lowest = std::min(lowest, Health());
        // The next potion waits until the effect of the last has run out: one drunk at 100 that
        // lasts 10 seconds rules out another until after 110. Any marked danger puts it off as
        // well, since moving away comes first.
        if (const Stack potion = HealthPotion(); potion && Health() < 0.5f && Now() > potionEnds && Dangers().empty()) {
            potionEnds = Now() + dynamic_cast<const BuffItem&>(*potion->Item).buffDuration;
            Use(hands, potion);
        }
        hands.CloseAll();
        // The boss can be gone by now, since the potion and the windows were dealt with after the
        // loop's own test.
        if (boss) Act(hands, *boss);
    }
    hands.Wait(3);
    return lowest;
}

}  // namespace story
