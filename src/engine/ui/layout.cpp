/*
 * Parses layout XML once into a tree of tags, from which element trees can be built repeatedly.
 * Build hands the root to Fill, which sets attributes and then makes, fills and appends each child
 * in turn. Errors raised on the way are thrown again through Fail with the file and the line of
 * the tag.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/ui/element_registry.h"
#include "engine/ui/style_values.h"

namespace engine::ui {
namespace {

int LineAt(std::string_view xml, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(xml.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

Layout::Tag ReadTag(const pugi::xml_node& node, std::string_view xml) {
    // Text gets an empty name, which Make later refuses with the right line. Comments do not get
    // here, as pugixml drops them by default.
    Layout::Tag tag{node.type() == pugi::node_element ? node.name() : "", {}, {}, LineAt(xml, node.offset_debug())};
    for (const auto& attribute : node.attributes()) tag.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) tag.children.push_back(ReadTag(child, xml));
    return tag;
}

}  // namespace

Layout::Layout(std::string_view xml, std::string file) : _file(std::move(file)) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) Fail(LineAt(xml, result.offset), result.description());
    _root = ReadTag(document.document_element(), xml);
    // pugixml accepts several outermost tags, so a sibling after the first must be refused here.
    if (_root.name != "Layout" || document.document_element().next_sibling()) {
        Fail(_root.line, "the one outermost tag must be <Layout>");
    }
}

void Layout::Fail(int line, std::string_view problem) const {
    throw UIError(_file + ":" + std::to_string(line) + ": " + std::string(problem));
}

void Layout::Validate(Problems& problems) {
    try {
        // Building a tree and dropping it finds faults that parsing cannot, such as attributes
        // that nobody reads. The first one ends the build, so at most one is reported per call.
        Build(*std::make_shared<Element>());
    } catch (const std::exception& error) {
        problems.Add(error.what());
    }
}

void Layout::Build(Element& root) const {
    // A `layout` attribute further down can lead back here, which would never end. This throw lies
    // outside the try block, so the flag stays set until the outer build clears it.
    if (std::exchange(_building, true)) Fail(_root.line, "the layout contains itself");
    root._layoutPath = Intern(Path());
    try {
        Fill(_root, root, true);
    } catch (...) {
        _building = false;
        throw;
    }
    _building = false;
}

Ref<> Layout::Make(const Tag& tag) const {
    if (tag.name.empty()) Fail(tag.line, "text belongs in the 'text' attribute of a Label");
    try {
        return MakeElement(tag.name);
    } catch (const std::runtime_error& error) {
        Fail(tag.line, error.what());
    }
}

void Layout::Fill(const Tag& tag, Element& element, bool isRoot) const {
    try {
        Attributes attributes(tag.attributes);
        ReadCommonAttributes(attributes, element);
        // The root may be a custom element that is loading its own inside.
        if (!isRoot) element.ReadAttributes(attributes);
        // Has to follow both readers, since it refuses what neither asked for. On the root, that
        // leaves only the common attributes.
        attributes.RequireAllRead();
    } catch (const std::runtime_error& error) {
        Fail(tag.line, error.what());
    }
    // Children are filled outside the try block, so a fault in one is reported with its own line.
    for (const Tag& childTag : tag.children) {
        const Ref<> child = Make(childTag);
        Fill(childTag, *child, false);
        element.Append(child);
    }
}

void Layout::ReadCommonAttributes(Attributes& attributes, Element& element) {
    // Loading comes first, so that the attributes of this tag are applied after those of the
    // loaded file's root.
    if (const auto layout = attributes.Text("layout")) element.Load(*layout);
    const std::string sheets = attributes.Text("styles").value_or("");
    for (std::string_view sheet : SplitList(sheets, ' ')) element.AddStyleSheet(sheet);
    if (const auto name = attributes.Text("name")) element.SetName(*name);
    if (const auto key = attributes.Text("key")) element.SetKey(*key);
    if (const auto classes = attributes.Text("class")) element.AddClasses(*classes);
    if (const auto style = attributes.Text("style")) element.SetStyle(*style);
    if (const Sprite* image = attributes.Image("image")) element.SetImage(image);
    if (const auto displayed = attributes.Bool("display")) element.SetDisplay(*displayed);
    if (const auto disabled = attributes.Bool("disabled")) element.SetEnabled(!*disabled);
    for (auto& data : attributes.WithPrefix("data-")) element._data.push_back(std::move(data));
}

}  // namespace engine::ui
