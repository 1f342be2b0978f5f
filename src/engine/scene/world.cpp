/*
 * Keeps two trees, one for the current scene and one for objects that outlive it, and runs the
 * life of the components in them. New components wait in a start list, and once started they join
 * the lists for the three update steps. Destruction is put off: doomed objects and components are
 * collected as handles and removed together late in the frame. The lists hold handles rather than
 * pointers, so an entry whose target is gone reads as empty and can be dropped.
 */
#include "engine/scene/world.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

std::vector<Component*> ComponentsUnder(const std::vector<GameObject*>& objects) {
    std::vector<Component*> components;
    for (const GameObject* object : objects) {
        std::ranges::copy(object->GetComponentsInChildren<Component>(true), std::back_inserter(components));
    }
    return components;
}

}  // namespace

World::World() : _scene(MakeRoot()), _lasting(MakeRoot()) {}

World::~World() {
    End();
}

std::unique_ptr<GameObject> World::MakeRoot() {
    std::unique_ptr<GameObject> root(new GameObject(""));
    // Roots do not pass through `Wake`, so their active flag is set by hand.
    root->_isRoot = root->_active = true;
    return root;
}

bool World::HasScene(const std::string& name) {
    return Resources::Load<SceneAsset>(ScenePath(name)) != nullptr;
}

void World::LoadScene(const std::string& name, std::function<void(Container&)> bind) {
    // Called only for its exception, so that an unknown name fails at the caller and not in the
    // next frame.
    Resources::Require<SceneAsset>(ScenePath(name));
    Instance->_pendingLoad = PendingLoad{name, std::move(bind)};
}

void World::LoadPendingScene() {
    if (!_pendingLoad) return;
    // The request is taken out before anything runs, so a `LoadScene` called by a callback during
    // this load is kept for the next frame.
    const PendingLoad load = *std::exchange(_pendingLoad, std::nullopt);
    // Objects go before the services, so that their `OnDestroy` can still use them.
    DestroyChildren(*_scene);
    _sceneServices.Clear();

    _sceneName = load.name;
    Guarded([&] {
        if (load.bind) load.bind(_sceneServices);
        const auto top = Resources::Require<SceneAsset>(ScenePath(load.name)).Build();
        // A copy of the list, because each `Detach` below changes the children of `top`. The
        // emptied `top` itself is dropped at the end of this block.
        const std::vector<GameObject*> objects = top->Children();
        for (GameObject* object : objects) _scene->AddChild(object->Detach());
        Wake(objects);
    });
    _sceneServices.Initialize();
    SceneLoaded.Raise(load.name);
}

void World::Wake(const std::vector<GameObject*>& objects) {
    std::vector<Handle<Component>> affected;
    for (GameObject* object : objects) object->UpdateActiveFlags(affected);
    // Runs for every component of the batch, inactive ones too, before `RefreshAll` acts on any of
    // them.
    for (Component* component : ComponentsUnder(objects)) Guarded([component] { component->Install(); });
    Component::RefreshAll(affected);
}

void World::StartNewComponents() {
    // Uses an index and rereads the size, because `Start` can create objects whose components are
    // appended to this list. They are then started in the same pass.
    for (std::size_t i = 0; i < _toStart.size(); ++i) {
        Component* component = _toStart[i].Get();
        // `_started` is set before the call, so a component listed twice starts once.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Guarded([component] { component->Start(); });
        _fixedUpdates.emplace_back(component);
        _updates.emplace_back(component);
        _lateUpdates.emplace_back(component);
    }
    _toStart.clear();
}

void World::FixedUpdate() {
    RunStep(_fixedUpdates, Component::FixedStep, &Component::FixedUpdate);
}
void World::Update() {
    RunStep(_updates, Component::FrameStep, &Component::Update);
}
void World::LateUpdate() {
    RunStep(_lateUpdates, Component::LateStep, &Component::LateUpdate);
}

void World::RunStep(std::vector<Handle<Component>>& components, Component::Step step, void (Component::*call)()) {
    // Components made since the last step get their `Start` first and then take part in this one.
    StartNewComponents();
    const auto isDone = [step](const Handle<Component>& component) {
        // A component that is merely not running stays listed, so it carries on when it runs
        // again. It leaves when it is gone or its bit for this step is cleared.
        return !component || !(component->_steps & step);
    };
    bool anyDone = false;
    // The list must not grow during this loop, so callbacks must not reach `StartNewComponents`,
    // which appends to it.
    for (const Handle<Component>& handle : components) {
        if (Component* component = handle.Get(); component && component->_running) {
            Guarded([&] { (component->*call)(); });
        }
        anyDone |= isDone(handle);
    }
    if (anyDone) std::erase_if(components, isDone);
}

void World::DestroyDoomed() {
    // `OnDestroy` can doom more objects. Each batch is swapped out before it is walked, so
    // additions go into a fresh list and are handled in another round.
    while (!_doomed.empty() || !_doomedComponents.empty()) {
        for (const auto& handle : std::exchange(_doomedComponents, {})) {
            Component* component = handle.Get();
            if (!component) continue;
            Retire({component});
            auto& siblings = component->_object->_components;
            // Looked up only after `Retire`, whose callbacks may have changed the list.
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Moved out first, so the destructor runs after the list is whole again.
            const auto last = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& object : std::exchange(_doomed, {})) {
            if (object) DestroyNow({object.Get()});
        }
    }
}

void World::Retire(const std::vector<Component*>& components) {
    // Three separate passes: the whole batch is marked and stopped before any `OnDestroy` runs,
    // and no lifetime ends until all of those calls are over. A component that never woke gets no
    // `OnDestroy`.
    for (Component* component : components) {
        component->_destroyed = true;
        component->RefreshRunning();
    }
    for (Component* component : components) {
        if (component->_awake) Guarded([component] { component->OnDestroy(); });
    }
    for (Component* component : components) component->EndLifetime();
}

void World::DestroyNow(const std::vector<GameObject*>& objects) {
    // A callback may add components or children on the way out; those must be retired too.
    for (auto left = ComponentsUnder(objects); !left.empty();) {
        Retire(left);
        left = ComponentsUnder(objects);
        // Retired components are still in the tree at this point. Without this filter they would
        // be found again and the loop would not end.
        std::erase_if(left, [](const Component* component) { return component->_destroyed; });
    }
    // Keeps the objects alive until all of them are detached; they are freed on return.
    std::vector<std::unique_ptr<GameObject>> detached;
    for (GameObject* object : objects) {
        object->EndLifetime();
        detached.push_back(object->Detach());
    }
}

void World::DestroyChildren(GameObject& root) {
    while (!root._children.empty()) DestroyNow(root.Children());
}

void World::End() {
    _pendingLoad.reset();
    DestroyChildren(*_scene);
    _sceneServices.Clear();
    DestroyChildren(*_lasting);
    // The lasting objects may have placed something in the scene as they ended, so it is emptied
    // again.
    DestroyChildren(*_scene);
}

void* World::Search(GameObject::Cast cast, bool includeInactive, std::vector<void*>* all) const {
    const auto reach = includeInactive ? GameObject::Reach::AllDescendants : GameObject::Reach::ActiveDescendants;
    void* found = _scene->Search(cast, reach, all);
    // The second tree is searched only if the first search returns null, so collecting into `all`
    // depends on `Search` returning null while it collects.
    return found ? found : _lasting->Search(cast, reach, all);
}

std::vector<GameObject*> World::Roots() {
    std::vector<GameObject*> roots = Instance->_scene->Children();
    std::ranges::copy(Instance->_lasting->Children(), std::back_inserter(roots));
    return roots;
}

std::vector<GameObject*> World::ActiveObjectsWhere(const std::function<bool(const GameObject&)>& matches) {
    std::vector<GameObject*> found;
    const auto visit = [&](const auto& self, const GameObject& parent) -> void {
        for (const auto& child : parent._children) {
            // An inactive object hides everything below it, even children that are active
            // themselves.
            if (!child->_activeSelf) continue;
            // Parents are listed before their children, and this order decides which of several
            // matches `FindByName` returns.
            if (matches(*child)) found.push_back(child.get());
            self(self, *child);
        }
    };
    visit(visit, *Instance->_scene);
    visit(visit, *Instance->_lasting);
    return found;
}

GameObject* World::FindByName(std::string_view name) {
    const auto found = ActiveObjectsWhere([name](const GameObject& object) { return object.Name() == name; });
    return found.empty() ? nullptr : found.front();
}

GameObject* World::FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) {
    return ActiveObjectsWhere([tag](const GameObject& object) { return object.Tag() == tag; });
}

}  // namespace engine
