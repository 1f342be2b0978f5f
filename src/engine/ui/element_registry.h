#pragma once

#include <typeinfo>

#include "engine/ui/element.h"

namespace engine::ui {

using ElementFactory = Ref<> (*)();
void RegisterElementFactory(std::string_view tag, const std::type_info& type, ElementFactory make);

/// Lets layouts and selectors name a custom element type. Registering it again changes nothing.
template <class T>
void RegisterElement(std::string_view tag) {
    RegisterElementFactory(tag, typeid(T), []() -> Ref<> { return std::make_shared<T>(); });
}

/// Throws UIError at an unknown tag.
Ref<> MakeElement(std::string_view tag);
/// The tag that the type was registered under, or 0.
Atom ElementTypeName(const std::type_info& type);

}  // namespace engine::ui
