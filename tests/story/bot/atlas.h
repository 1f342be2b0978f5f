#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "foundation/quests_names.h"

namespace game {
class CollectableCard;
class EnemyCard;
class Item;
class Recipe;
}  // namespace game

namespace story {

/// A portal, and what opens it.
struct Road {
    bool IsOpen() const;

    std::string from, to;
    int level = 0;
    const game::EnemyCard* prey = nullptr;
    int kills = 0;
    std::optional<game::QuestsNames> quest;
};

/// Where an enemy or a gathering node is found.
struct Haunt {
    /// The expected count of the item for one kill.
    double Yield(const game::Item& item) const;
    bool IsNode() const;

    std::string scene;
    const game::CollectableCard* card = nullptr;
    bool isBoss = false;
    /// The quests that its kills count for.
    std::vector<game::QuestsNames> quests;
};

/// Where things are and where they come from, read from the content. The events and the tower are left out.
class Atlas {
public:
    Atlas();

    /// The fewest portals that lead there, leaving out those that wait for a quest.
    std::vector<Road> Route(const std::string& from, const std::string& to) const;
    /// Whether it has been visited, or an open portal leads there from a scene that has.
    bool IsWithinReach(const std::string& scene) const;
    /// The scenes whose templates hold such a component.
    template <class T>
    std::vector<std::string> ScenesWith() const {
        std::vector<std::string> found;
        std::ranges::copy_if(_scenes, std::back_inserter(found),
                             [](const std::string& scene) { return Layout(scene).GetComponentInChildren<T>(true); });
        return found;
    }
    static engine::GameObject& Layout(const std::string& scene);

    /// In the order in which a player comes by them.
    const std::vector<Haunt>& Haunts() const { return _haunts; }
    const Haunt& HauntOf(const game::CollectableCard& card) const;
    /// The enemy or node that gives most of it, in a known scene if possible. Null when only bosses do, or nobody.
    const Haunt* SourceOf(const game::Item& item) const;
    /// A visited scene whose vendor always has it; empty when there is none.
    std::string VendorOf(const game::Item& item) const;
    const std::vector<game::Recipe*>& Recipes() const { return _recipes; }
    const game::Recipe* RecipeFor(const game::Item& item) const;

private:
    void Survey(const std::string& scene);

    std::vector<std::string> _scenes;
    std::vector<Road> _roads;
    std::vector<Haunt> _haunts;
    std::vector<game::Recipe*> _recipes;
};

game::Item& ProductOf(const game::Recipe& recipe);

}  // namespace story
