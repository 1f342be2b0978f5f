#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/element.h"

namespace engine::ui {

/// A parsed layout file, from which element trees are made. Its faults are thrown as UIError with file and line.
class Layout : public Asset {
public:
    Layout(std::string_view xml, std::string file);

    /// Gives `root` the attributes and children of the file's `<Layout>` tag.
    void Build(Element& root) const;
    void Validate(Problems& problems) override;

    struct Tag {
        std::string name;
        Attributes::List attributes;
        std::vector<Tag> children;
        int line = 0;
    };

private:
    Ref<> Make(const Tag& tag) const;
    void Fill(const Tag& tag, Element& element, bool isRoot) const;
    static void ReadCommonAttributes(Attributes& attributes, Element& element);
    [[noreturn]] void Fail(int line, std::string_view problem) const;

    std::string _file;
    Tag _root;
    mutable bool _building = false;
};

}  // namespace engine::ui
