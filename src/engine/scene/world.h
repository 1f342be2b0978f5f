#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// The current scene and the objects that outlive scenes. It steps their components and carries out destruction.
/// Searches cover both, the scene first, and walk every object: they are not for every frame.
class World : public Published<World> {
public:
    World();
    ~World();

    /// A load runs: the old scene's end, `bind`, `Install`, `Awake` and `OnEnable`, its services' `Initialize`, this
    /// event with the scene's name, and then `Start`.
    static inline Event<const std::string&> SceneLoaded;

    static bool HasScene(const std::string& name);
    /// Loads at the start of the next frame; the last request wins. `bind` adds services to the new scene's container.
    /// Throws for an unknown name.
    static void LoadScene(const std::string& name, std::function<void(Container&)> bind = {});
    static const std::string& SceneName() { return Instance->_sceneName; }
    /// The services that live and tick with the current scene.
    static Container& SceneServices() { return Instance->_sceneServices; }

    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        return static_cast<T*>(Instance->Search(GameObject::CastTo<T>, includeInactive, nullptr));
    }
    /// Callbacks can destroy objects only at the end of the frame, so the pointers are good until then.
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<void*> found;
        Instance->Search(GameObject::CastTo<T>, includeInactive, &found);
        return GameObject::Typed<T>(found);
    }
    /// These three see only active objects.
    static GameObject* FindByName(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    /// The top objects.
    static std::vector<GameObject*> Roots();

    // The steps of a frame, in the runtime's order.
    void LoadPendingScene();
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyDoomed();
    /// Destroys everything, for good.
    void End();

private:
    friend class Component;
    friend class GameObject;
    friend class Prefab;

    struct PendingLoad {
        std::string name;
        std::function<void(Container&)> bind;
    };

    void* Search(GameObject::Cast cast, bool includeInactive, std::vector<void*>* all) const;
    static std::vector<GameObject*> ActiveObjectsWhere(const std::function<bool(const GameObject&)>& matches);
    static std::unique_ptr<GameObject> MakeRoot();
    /// Puts newly read objects into the world and wakes them.
    static void Wake(const std::vector<GameObject*>& objects);
    void RunStep(std::vector<Handle<Component>>& components, Component::Step step, void (Component::*call)());
    void DestroyChildren(GameObject& root);
    static void DestroyNow(const std::vector<GameObject*>& objects);
    static void Retire(const std::vector<Component*>& components);

    std::unique_ptr<GameObject> _scene, _lasting;
    std::string _sceneName;
    Container _sceneServices;
    std::optional<PendingLoad> _pendingLoad;
    std::vector<Handle<Component>> _toStart, _fixedUpdates, _updates, _lateUpdates, _doomedComponents;
    std::vector<Handle<GameObject>> _doomed;
};

}  // namespace engine
