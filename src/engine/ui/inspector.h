#pragma once

#include "engine/ui/element.h"

// Looks at the interface as a player does, for playthroughs and tests.
namespace engine::ui {

/// The shown elements that a path leads to, the topmost document's first. A path is steps separated by "/", each within
/// the one before: `Name`, `.class`, `@key`, `<Type>` or `=Text` (in which "_" also stands for a space). A step may end
/// in `[n]` to take only its nth match, from 0. A document is named by its `<Layout name="...">`.
std::vector<Element*> FindAllShown(std::string_view path);
/// The first of them, or null.
Element* FindShown(std::string_view path);

/// Scrolls every scroll view around the element so that it shows.
void ScrollIntoView(Element& element);
/// A screen point at which a tap lands on the element; none when it is covered, clipped or off the screen.
std::optional<Vec2> TapPoint(Element& element);

/// The shown texts in and under the element, separated by spaces.
std::string TextWithin(Element& element);
/// "Type #name @key .class", for messages.
std::string Describe(Element& element);
/// An indented list of the shown elements that have a name, a key or a text, with their places on the panel.
std::string DumpShown();

}  // namespace engine::ui
