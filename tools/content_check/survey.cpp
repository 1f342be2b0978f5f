/*
 * Gathers the scenes to be checked, walks JSON values recursively and words the lines of the
 * report.
 */
#include "content_check/survey.h"

#include "foundation/scene_names.h"

namespace content_check {

std::vector<engine::SceneAsset*> PlayableScenes() {
    auto scenes = engine::Resources::LoadAll<engine::SceneAsset>("Scenes");
    // Start-up scenes are taken out by name, so the checks do not ask them for portals or a spawn
    // point.
    std::erase_if(scenes, [](const engine::SceneAsset* scene) { return game::scenes::IsStartUp(scene->AssetName()); });
    return scenes;
}

// A container is visited before its contents. Member names are not passed on, just their values.
void VisitDeep(const engine::Json& json, const std::function<void(const engine::Json&)>& visit) {
    visit(json);
    if (json.IsArray()) {
        for (const engine::Json& item : json.Items()) VisitDeep(item, visit);
    } else if (json.IsObject()) {
        for (const auto& member : json.Members()) VisitDeep(member.value, visit);
    }
}

std::string ProblemIn(const engine::Asset& asset, const std::string& problem) {
    return engine::Resources::Instance->FileOf(asset.Path()) + ": " + problem;
}

}  // namespace content_check
