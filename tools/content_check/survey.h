#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"

namespace content_check {

/// Every asset of that type that has a path.
template <class T>
std::vector<T*> All() {
    return engine::Resources::LoadAll<T>("");
}

/// The components of a scene or template that is only looked at, on inactive objects too.
template <class T>
std::vector<T*> AllIn(engine::Prefab& prefab) {
    return prefab.Peek().GetComponentsInChildren<T>(true);
}

/// The scenes that the hero plays in.
std::vector<engine::SceneAsset*> PlayableScenes();

/// Calls `visit` with the value and everything inside it.
void VisitDeep(const engine::Json& json, const std::function<void(const engine::Json&)>& visit);

/// A line of the report.
std::string ProblemIn(const engine::Asset& asset, const std::string& problem);

}  // namespace content_check
