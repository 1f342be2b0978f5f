#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Prefab;

/// A named node of the scene with a placement, components and children. World units are tiles, with y up.
/// Look-ups match base classes and interfaces, start with the object itself, and go in hierarchy order.
class GameObject final : public Object {
public:
    /// An empty, active object in the current scene, or under `parent`.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    /// The template whose top object this was made as, or null.
    Prefab* Source() const { return _source; }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame, or of the frame in which the delay ends.
    void Destroy(float delaySeconds = 0);
    /// Already destroyed, and only waiting for the end of the frame.
    bool IsDoomed() const { return _doomed; }
    /// Makes it a top object that survives scene loads.
    void KeepAcrossScenes();

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position) { _position = position; }
    Vec2 Position() const { return _parent ? _parent->WorldTransform() * _position : _position; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Degrees anticlockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    /// Relative to the parent. A negative x mirrors children and colliders too.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    Affine WorldTransform() const;

    GameObject* Parent() const { return _parent; }
    /// Null makes it a top object of the current scene.
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    std::vector<GameObject*> Children() const;
    /// By name, or by a path such as "Arm/Fist"; inactive ones too.
    GameObject* FindChild(std::string_view path) const;

    /// On an active object, `Awake` and `OnEnable` run inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    template <class T>
    T* GetComponent() const {
        return First<T>(Reach::Self);
    }
    /// Throws, naming the object, in place of answering null.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants);
    }
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(Reach::Ancestors);
    }

    /// Answers the component as a `T`, or null.
    using Cast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (void* item : found) typed.push_back(static_cast<T*>(item));
        return typed;
    }

private:
    friend class Component;
    friend class World;
    friend class Prefab;
    friend class ObjectReader;
    enum class Reach { Self, ActiveDescendants, AllDescendants, Ancestors };

    explicit GameObject(std::string name);

    template <class T>
    T* First(Reach reach) const {
        return static_cast<T*>(Search(CastTo<T>, reach, nullptr));
    }
    template <class T>
    std::vector<T*> All(Reach reach) const {
        std::vector<void*> found;
        Search(CastTo<T>, reach, &found);
        return Typed<T>(found);
    }
    /// Answers the first match, or collects all of them when given a list.
    void* Search(Cast cast, Reach reach, std::vector<void*>* all) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void Adopt(Component* component);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& parent, bool keepWorldPlacement);
    /// Brings the subtree in line with its flags and runs the callbacks that follow from that.
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Handle<Component>>& affected);

    std::string _name, _tag, _layer;
    /// The name with its "#suffix", by which content refers to it.
    std::string _key;
    Prefab* _source = nullptr;
    Vec2 _position, _scale{1, 1};
    float _rotation = 0;
    bool _activeSelf = true, _active = false, _doomed = false;
    /// Null for a top object, whose holder is one of the world's two hidden roots.
    GameObject* _parent = nullptr;
    GameObject* _holder = nullptr;
    bool _isRoot = false, _isTemplateTop = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace engine
