/*
 * Joins the lines of the notes asset into one text and puts it into the content label each time
 * the view is shown.
 */
#include "ui/windows/patch_notes_view.h"

#include "engine/ui/label.h"

namespace game {

void PatchNotesScriptable::Describe(engine::Fields& fields) {
    fields.Required("notes", notes);
}

void PatchNotesView::Describe(engine::Fields& fields) {
    UIDocViewBase::Describe(fields);
    fields.Required("notes", _model.NotesScriptable);
}

void PatchNotesView::Show() {
    UIDocViewBase::Show();
    std::string text;
    // The break goes before a line, so none trails the last.
    for (const std::string& line : _model.NotesScriptable->notes) text += (text.empty() ? "" : "\n") + line;
    _root->Require<engine::ui::Label>("content-label")->SetText(text);
}

}  // namespace game
