#include "foundation/scene_names.h"
#include "ports/backend_account.h"
#include "ui/framework/ui_service.h"
#include "ui/ui_fixture.h"
#include "ui/windows/patch_notes_view.h"

namespace game {
namespace {

class GuestPrompt : public UiFixture {};

// A guest is asked to keep their progress safe only once the view that a launch opens on a layer of its own, such as
// the patch notes, is closed: shown over it, each would hide the other. That view leaves the stack of states clear.
TEST_F(GuestPrompt, WaitsForAViewOnItsLayer) {
    Visit(scenes::Town);
    UIService::Instance->ChangeWindow<PatchNotesView>();
    ASSERT_TRUE(game.IsShown("PatchNotes"));
    ASSERT_TRUE(StackIsClear());
    ASSERT_TRUE(IBackendAccount::Instance);
    IBackendAccount::Instance->OnAnonymousChecked.Raise(true);
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("ResetPopup"));

    UIService::Instance->ChangeWindow<PatchNotesView>();
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("ResetPopup"));
}

}  // namespace
}  // namespace game
