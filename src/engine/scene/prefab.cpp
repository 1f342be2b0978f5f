/*
 * Keeps a template's JSON and builds a fresh tree from it for each placement. Instantiating builds
 * the tree, hangs it under the given parent or the scene's root, and only then wakes it. One extra
 * tree, built on first use and kept, serves validation and reading the template's values.
 */
#include "engine/scene/prefab.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/scene/object_reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Says which object a component's problem is on.
class ObjectProblems : public Problems {
public:
    ObjectProblems(Problems& outer, std::string name) : _outer(outer), _name(std::move(name)) {}
    void Add(const std::string& problem) override { _outer.Add(_name + ": " + problem); }

private:
    Problems& _outer;
    std::string _name;
};

}  // namespace

Prefab::Prefab() = default;
Prefab::~Prefab() = default;

void Prefab::Describe(Fields& fields) {
    _definition = fields.Source();
    // Marks every member as dealt with, because the fields are only read when a tree is built.
    for (const auto& member : _definition.Members()) fields.Ignore(member.key);
}

void Prefab::Validate(Problems& problems) {
    for (Component* component : Peek().GetComponentsInChildren<Component>(true)) {
        ObjectProblems own(problems, component->ObjectName());
        component->Validate(own);
    }
}

std::unique_ptr<GameObject> Prefab::Build() {
    try {
        auto object = ObjectReader::Read(AssetName(), _definition);
        object->_source = this;
        return object;
    } catch (const JsonError& error) {
        // The error knows only its path inside the JSON, so the file is added here.
        throw ContentError(fmt::format("{}: {}", Resources::Instance->FileOf(Path()), error.what()));
    }
}

GameObject& Prefab::Place(GameObject* parent) {
    return (parent ? *parent : *World::Instance->_scene).AddChild(Build());
}

GameObject& Prefab::Instantiate(GameObject* parent) {
    GameObject& object = Place(parent);
    World::Wake({&object});
    return object;
}

GameObject& Prefab::Instantiate(Vec2 worldPosition, GameObject* parent) {
    GameObject& object = Place(parent);
    // Set before waking, so that `Awake` and `OnEnable` already see the final position.
    object.SetPosition(worldPosition);
    World::Wake({&object});
    return object;
}

GameObject& Prefab::Peek() {
    if (!_dormant) {
        // The suspension has to last through the whole build, and ends with this block.
        const PublishingSuspended unpublished;
        _dormant = Build();
    }
    return *_dormant;
}

}  // namespace engine
