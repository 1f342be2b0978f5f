/*
 * Keeps two maps in step, from a tag to the function that builds its element and from a C++ type
 * back to its tag. Add fills both, for the built-in elements when the registry is first used and
 * for others through RegisterElementFactory. MakeElement reads the first map and ElementTypeName
 * the second.
 */
#include "engine/ui/element_registry.h"

#include <typeindex>

#include "engine/ui/ui.h"

namespace engine::ui {
namespace {

struct Registry {
    template <class T>
    void Add(std::string_view tag) {
        Add(tag, typeid(T), []() -> Ref<> { return std::make_shared<T>(); });
    }
    void Add(std::string_view tag, const std::type_info& type, ElementFactory make) {
        factories[Intern(tag)] = make;
        // A type added under two tags can be made by either, but its name is the later one.
        tags[type] = Intern(tag);
    }

    Registry() {
        Add<Element>("Element");
        Add<Label>("Label");
        Add<Button>("Button");
        Add<Image>("Image");
        Add<Toggle>("Toggle");
        Add<RadioGroup>("RadioGroup");
        Add<SliderInt>("SliderInt");
        Add<ProgressBar>("ProgressBar");
        Add<TabView>("TabView");
        Add<Tab>("Tab");
        Add<ScrollView>("ScrollView");
        Add<TextField>("TextField");
        Add<Stroke>("Stroke");
        Add<WorldView>("WorldView");
    }

    std::unordered_map<Atom, ElementFactory> factories;
    std::map<std::type_index, Atom> tags;
};

// Built on the first call, so even a registration during static initialisation finds the map
// ready.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterElementFactory(std::string_view tag, const std::type_info& type, ElementFactory make) {
    Types().Add(tag, type, make);
}

Ref<> MakeElement(std::string_view tag) {
    const auto found = Types().factories.find(Intern(tag));
    if (found == Types().factories.end()) throw UIError("unknown element type '" + std::string(tag) + "'");
    return found->second();
}

Atom ElementTypeName(const std::type_info& type) {
    // The match is exact: an unregistered subclass gets 0, not its base's tag.
    const auto found = Types().tags.find(type);
    return found == Types().tags.end() ? 0 : found->second;
}

}  // namespace engine::ui
