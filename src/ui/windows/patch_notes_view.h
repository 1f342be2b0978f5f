#pragma once

#include "ui/framework/ui_doc_view_base.h"

namespace game {

/// The release notes, as lines of rich text.
class PatchNotesScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<std::string> notes;
};

struct PatchNotesWindowModel : UIModelBase {
    PatchNotesScriptable* NotesScriptable = nullptr;
};

/// Shows the release notes.
class PatchNotesView : public UIDocViewBase<PatchNotesWindowModel> {
public:
    void Describe(engine::Fields& fields) override;
    void Show() override;
};

}  // namespace game
