/*
 * Turns a template's JSON into a tree of objects by walking the same definition twice. The first
 * walk creates the objects with their components still unread, and the second fills the
 * components' fields, when the whole tree is there to be searched. Both walks go through one
 * helper, so they meet the same entries in the same order, and the second pairs entries with
 * components purely by position. Errors gather the keys they pass on the way out.
 */
#include "engine/scene/object_reader.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// Cuts at the first '#': "Crate#2" gives "Crate". Without a '#', `find` returns `npos` and the
// whole key is kept.
std::string WithoutSuffix(const std::string& key) {
    return key.substr(0, key.find('#'));
}

/// Visits the entries of "components" or "children", adding the entry's key to the path of any error.
template <class Visit>
void ForEachEntry(const Json& definition, std::string_view group, Visit visit) {
    if (definition[group].IsNull()) return;
    for (const auto& [key, value] : definition[group].Members()) {
        try {
            // Null entries are skipped here for both passes. If only one pass skipped them,
            // components and JSON would no longer line up.
            if (!value.IsNull()) visit(key, value);
        } catch (JsonError& error) {
            // Nested calls each add their key while the error unwinds, innermost first, so the
            // finished path reads from the outermost entry inwards.
            error.PrependPath(key);
            throw;
        }
    }
}

}  // namespace

std::unique_ptr<GameObject> ObjectReader::Read(const std::string& name, const Json& definition) {
    auto object = Build(name, definition);
    ReadComponents(*object, definition);
    return object;
}

std::unique_ptr<GameObject> ObjectReader::Build(const std::string& key, const Json& definition) {
    std::unique_ptr<GameObject> object(new GameObject(WithoutSuffix(key)));
    object->_key = key;
    object->_isTemplateTop = definition.Find("type") != nullptr;

    Fields fields(definition, {.strict = true});
    for (const char* elsewhere : {"type", "components", "children"}) fields.Ignore(elsewhere);
    fields("name", object->_name);
    fields("tag", object->_tag);
    fields("layer", object->_layer);
    fields("active", object->_activeSelf);
    fields("position", object->_position);
    fields("rotation", object->_rotation);
    fields("scale", object->_scale);
    fields.Finish();

    ForEachEntry(definition, "components", [&](const std::string& type, const Json&) {
        // The suffix lets one object hold several components of a type: "Door" and "Door#2" are
        // different keys but create the same type.
        std::unique_ptr<Content> content = Resources::Instance->Types().Create(WithoutSuffix(type));
        if (!dynamic_cast<Component*>(content.get())) throw JsonError("is not a component");
        object->_components.emplace_back(static_cast<Component*>(content.release()))->_object = object.get();
    });
    ForEachEntry(definition, "children",
                 [&](const std::string& name, const Json& child) { object->AddChild(Build(name, child)); });
    return object;
}

void ObjectReader::ReadComponents(GameObject& object, const Json& definition) {
    // Relies on `Build` having added exactly one component for each entry that is not null, in
    // this order. Nothing may add or remove components while the iterator is in use.
    auto nextComponent = object._components.begin();
    ForEachEntry(definition, "components", [&](const std::string&, const Json& json) {
        Component& component = **nextComponent++;
        Fields fields(json, {.strict = true, .origin = &object});
        fields("enabled", component._enabled);
        component.Describe(fields);
        fields.Finish();
    });
    auto nextChild = object._children.begin();
    ForEachEntry(definition, "children",
                 [&](const std::string&, const Json& child) { ReadComponents(**nextChild++, child); });
}

GameObject* ObjectReader::Resolve(GameObject& origin, std::string_view path) {
    if (!path.starts_with('/')) return origin.FindChild(path);
    // A template placed in a scene keeps its own top, and falls back on the scene's.
    for (GameObject* top = &origin; top; top = top->_parent) {
        // A top without a match does not end the search; the climb goes on through its parents.
        if (GameObject* found = top->_isTemplateTop ? top->FindChild(path.substr(1)) : nullptr) return found;
    }
    return nullptr;
}

GameObject& detail::ResolveObject(const Json& json, const ReadOptions& options) {
    // `ReadComponents` sets the origin, since a path means nothing without an object to start
    // from.
    if (!options.origin) throw JsonError("only a component can refer to a scene object");
    GameObject* object = ObjectReader::Resolve(*options.origin, json.AsString());
    if (!object) throw JsonError(fmt::format("there is no object \"{}\"", json.AsString()));
    return *object;
}

void detail::ThrowLacksComponent(const Json& json) {
    throw JsonError(fmt::format("the object \"{}\" lacks the component that is needed here", json.AsString()));
}

}  // namespace engine
