/*
 * Tells a save that was written, or a hero that was played, from one merely created, by looking
 * for traces that play leaves. The check on raw JSON and the one on the model share one test of
 * the scene, so they agree on what placed means.
 */
#include "foundation/save/played.h"

#include <algorithm>

#include "foundation/save/player_data_model.h"
#include "foundation/scene_names.h"

namespace game::played {

bool Written(const MetaModel& meta) {
    return meta.lastUpdated != 0 || !meta.version.empty();
}

bool Placed(std::string_view scene) {
    return scene != scenes::Nowhere;
}

// Missing or mistyped records count as not placed, since the type is checked before each read.
bool SomeHeroPlaced(const engine::Json& save) {
    const engine::Json& heroes = save["Heroes"]["Heroes"];
    return heroes.IsArray() && std::ranges::any_of(heroes.Items(), [](const engine::Json& hero) {
               const engine::Json& scene = hero["Progress"]["scene"];
               return scene.IsString() && Placed(scene.AsString());
           });
}

// An index past the last hero throws, as `at` checks it.
bool Hero(const PlayerDataModel& model, std::size_t index) {
    const HeroModel& hero = *model.Heroes.Heroes.at(index);
    const ProgressModel& progress = hero.Progress;
    return static_cast<int>(index) == model.Heroes.LastSelectedHero || Placed(progress.scene) ||
           hero.HeroClass != PlayerClass::Novice || !progress.visitedScenes.empty() || !progress.activeQuests.empty() ||
           !progress.completedQuests.empty() || !progress.killStatistics.empty();
}

}  // namespace game::played
