#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// An object template: a tree of objects with their components, from which copies are made at run time.
class Prefab : public Asset {
public:
    Prefab();
    ~Prefab() override;
    void Describe(Fields& fields) override;
    void Validate(Problems& problems) override;

    /// `Awake` and `OnEnable` run inside this call, and `Start` later, so the caller can set fields in between.
    /// This form keeps the template's own position, relative to the parent.
    GameObject& Instantiate(GameObject* parent = nullptr);
    GameObject& Instantiate(Vec2 worldPosition, GameObject* parent = nullptr);
    /// A copy that is in no scene and never wakes, for reading the template's values.
    GameObject& Peek();

private:
    friend class World;

    std::unique_ptr<GameObject> Build();
    GameObject& Place(GameObject* parent);

    Json _definition;
    std::unique_ptr<GameObject> _dormant;
};

/// A scene: a template under "Scenes/" whose children become the top objects. Its name is its file's.
class SceneAsset : public Prefab {};

/// A field that refers to a template whose top object has a `T`.
template <class T>
class Template {
public:
    Template() = default;
    Template(Prefab* prefab) : _prefab(prefab) {}

    explicit operator bool() const { return _prefab != nullptr; }
    Prefab* Get() const { return _prefab; }
    /// The template's own, dormant component.
    T* operator->() const { return &Required().Peek().template RequireComponent<T>(); }

    T& Instantiate(GameObject* parent = nullptr) const {
        return Required().Instantiate(parent).template RequireComponent<T>();
    }
    T& Instantiate(Vec2 worldPosition, GameObject* parent = nullptr) const {
        return Required().Instantiate(worldPosition, parent).template RequireComponent<T>();
    }

private:
    Prefab& Required() const {
        if (!_prefab) ThrowEmptyHandle();
        return *_prefab;
    }

    Prefab* _prefab = nullptr;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(const Json& json, Template<T>& value, const ReadOptions& options) {
        Prefab* prefab = nullptr;
        FromJson(json, prefab, options);
        value = prefab;
    }
};

}  // namespace engine
