/*
 * Builds a map of the game world from scene templates and recipes, and answers questions of travel
 * and supply from it. The constructor surveys scene after scene, starting at the tutorial and
 * following the portals, and fills the lists of roads, haunts and scenes, which stay as they are
 * afterwards. The answers can still change during play, because the queries weigh these lists
 * against live state: the hero's level, the kills, the scenes visited and the present scene.
 */
#include "story/bot/atlas.h"

#include <deque>
#include <map>

#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "economy/production/recipe.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "foundation/game_service.h"
#include "foundation/scene_names.h"
#include "progression/cards/enemy_card.h"
#include "progression/cards/gathering_config.h"
#include "progression/quests/kill_trigger.h"
#include "story/bot/facts.h"
#include "world/bosses/boss_base.h"
#include "world/characters/opening_conditions.h"
#include "world/characters/portal.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"
#include "world/enemies/enemy_spawner.h"
#include "world/gathering/gathering_interactable.h"

namespace story {

using namespace game;

namespace {

// Of this scene's portals only the one to town is recorded, and none of its enemies, nodes or
// bosses.
constexpr char Fair[] = "1.1";

// Each kind of trigger on the portal adds its own condition. Without any, the defaults stay (level
// 0, no prey, no quest), and IsOpen asks nothing more.
Road RoadThrough(const Portal& portal, const std::string& from) {
    Road road{.from = from, .to = portal.sceneName};
    if (const auto* gate = portal.GetComponent<CharacterLevelTrigger>()) road.level = gate->levelToOpen;
    if (const auto* gate = portal.GetComponent<QuestCompletedTrigger>()) road.quest = gate->quest;
    if (const auto* gate = portal.GetComponent<MobKillTrigger>()) {
        road.prey = gate->enemy;
        road.kills = gate->mobKillsToOpen;
    }
    return road;
}

std::vector<QuestsNames> QuestsCounting(const engine::Component& target) {
    std::vector<QuestsNames> quests;
    for (const auto* trigger : target.GetObject().GetComponents<KillTrigger>()) quests.push_back(trigger->questName);
    return quests;
}

}  // namespace

// The conditions add up: level, kills and quest must all be met at the moment of the call. A road
// without prey or quest skips that part.
bool Road::IsOpen() const {
    return Level() >= level && (!prey || GameService::Instance->GetKills(prey->uniqueName) >= kills) &&
           (!quest || IsDone(*quest));
}

// Items are matched by address. Each guaranteed entry counts as one and each matching entry of the
// loot table adds its chance, so two guaranteed pieces and a chance of 0.25 make 2.25.
double Haunt::Yield(const Item& item) const {
    double yield = static_cast<double>(std::ranges::count(card->Drop()->guaranteedItems, &item));
    for (const DropChanceItem& entry : card->Drop()->lootTable) {
        if (entry.drop == &item) yield += entry.chance;
    }
    return yield;
}

bool Haunt::IsNode() const {
    return dynamic_cast<const GatheringConfig*>(card) != nullptr;
}

Atlas::Atlas() : _scenes{scenes::Tutorial}, _recipes(engine::Resources::LoadAll<Recipe>("Craft")) {
    // Survey appends to the list that is being walked, so this goes by index, which stays valid
    // when the vector grows. The name is copied for the same reason: a reference into the vector
    // would dangle after a reallocation.
    for (std::size_t next = 0; next < _scenes.size(); ++next) Survey(std::string(_scenes[next]));
}

engine::GameObject& Atlas::Layout(const std::string& scene) {
    return engine::Resources::Require<engine::Prefab>("Scenes/" + scene).Peek();
}

void Atlas::Survey(const std::string& scene) {
    const engine::GameObject& layout = Layout(scene);
    for (const auto* portal : layout.GetComponentsInChildren<Portal>(true)) {
        // The way out behind a boss is there only until the hero leaves.
        if (!portal->GetObject().IsActiveSelf() || (scene == Fair && portal->sceneName != scenes::Town)) continue;
        _roads.push_back(RoadThrough(*portal, scene));
        // Portals lead back as well as forth. Listing each scene once is what lets the survey come
        // to an end.
        if (std::ranges::count(_scenes, portal->sceneName) == 0) _scenes.push_back(portal->sceneName);
    }
    if (scene == Fair) return;
    for (const auto* spawner : layout.GetComponentsInChildren<EnemySpawner>(true)) {
        for (const EnemyCard* card : spawner->spawnEntities) _haunts.push_back({.scene = scene, .card = card});
    }
    for (const auto* node : layout.GetComponentsInChildren<GatheringInteractable>(true)) {
        _haunts.push_back({.scene = scene, .card = &node->Config(), .quests = QuestsCounting(*node)});
    }
    for (const auto* boss : layout.GetComponentsInChildren<BossBase>(true)) {
        _haunts.push_back({.scene = scene, .card = boss->enemyCard, .isBoss = true, .quests = QuestsCounting(*boss)});
    }
}

// A breadth-first search: the first route found to a scene has the fewest portals and is never
// replaced. The start has an empty route, so asking for the way to where one already is gives an
// empty vector, and a caller that takes its front must rule that out.
std::vector<Road> Atlas::Route(const std::string& from, const std::string& to) const {
    std::map<std::string, std::vector<Road>> routes{{from, {}}};
    for (std::deque<std::string> frontier{from}; !frontier.empty(); frontier.pop_front()) {
        for (const Road& road : _roads) {
            // A road that asks only for a level or kills is used even while it is closed, but one
            // that names a quest must be open in full.
            if (road.from != frontier.front() || routes.contains(road.to) || (road.quest && !road.IsOpen())) continue;
            (routes[road.to] = routes[road.from]).push_back(road);
            frontier.push_back(road.to);
        }
    }
    if (!routes.contains(to)) throw std::logic_error("No road leads from " + from + " to " + to);
    return routes[to];
}

bool Atlas::IsWithinReach(const std::string& scene) const {
    return HasVisited(scene) || std::ranges::any_of(_roads, [&](const Road& road) {
               return road.to == scene && HasVisited(road.from) && road.IsOpen();
           });
}

// A haunt in the present scene wins at once. Otherwise it is the first in survey order, except
// that one in the tutorial gives way to a later one.
const Haunt& Atlas::HauntOf(const CollectableCard& card) const {
    const Haunt* first = nullptr;
    for (const Haunt& haunt : _haunts) {
        if (haunt.card != &card) continue;
        if (haunt.scene == Scene()) return haunt;
        if (!first || first->scene == scenes::Tutorial) first = &haunt;
    }
    if (!first) throw std::logic_error(card.uniqueName + " is in no scene");
    return *first;
}

const Haunt* Atlas::SourceOf(const Item& item) const {
    // Pairs compare their first part first, so a visited scene with a yield of 0.1 beats an
    // unvisited one with a yield of 2.
    const auto merit = [&](const Haunt& haunt) { return std::pair(HasVisited(haunt.scene), haunt.Yield(item)); };
    const Haunt* best = nullptr;
    for (const Haunt& haunt : _haunts) {
        if (!haunt.isBoss && haunt.Yield(item) > 0 && (!best || merit(haunt) > merit(*best))) best = &haunt;
    }
    // The same card can have haunts in several scenes, so the place is chosen afresh, and the
    // present scene is preferred to the one that won above.
    return best ? &HauntOf(*best->card) : nullptr;
}

std::string Atlas::VendorOf(const Item& item) const {
    std::string found;
    for (const std::string& scene : _scenes) {
        const auto* vendor = Layout(scene).GetComponentInChildren<VendorController>(true);
        // Once the present scene has been found it is kept. Until then each later match replaces
        // the earlier one.
        if (!vendor || !HasVisited(scene) || found == Scene()) continue;
        for (const VendorItem& offer : vendor->shopList->Items) {
            // Offers with any other quantity are passed over, since the vendor has to have the
            // item always.
            if (offer.item == &item && offer.quantity == 0) found = scene;
        }
    }
    return found;
}

const Recipe* Atlas::RecipeFor(const Item& item) const {
    const auto found =
        std::ranges::find_if(_recipes, [&](const Recipe* recipe) { return &ProductOf(*recipe) == &item; });
    return found == _recipes.end() ? nullptr : *found;
}

// Only the first output counts as the product, so a recipe must have at least one.
Item& ProductOf(const Recipe& recipe) {
    return *recipe.outputItems.front()->Item;
}

}  // namespace story
