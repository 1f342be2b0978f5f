/*
 * Ties string names to the C++ types behind the HUD and the windows. The work falls into two
 * groups that go to different places: layout elements pass through the free function
 * `RegisterElement`, which is not handed `types`, while the rest are added to the `types` that the
 * caller passes in. An animated sprite needs one entry from each group, as its element and its
 * controller are separate types.
 */
#include "ui/content_types.h"

#include "engine/ui/element_registry.h"
#include "ui/elements/animated_sprite.h"
#include "ui/elements/attach_ui_to_transform.h"
#include "ui/elements/boss_chest_ui.h"
#include "ui/elements/custom_slider.h"
#include "ui/elements/death_ui.h"
#include "ui/elements/floating_text.h"
#include "ui/elements/item_visual.h"
#include "ui/elements/navbar.h"
#include "ui/framework/popup.h"
#include "ui/framework/rewards_ui.h"
#include "ui/hud/buff_watch_ui.h"
#include "ui/hud/quests_ui.h"
#include "ui/hud/ui_controller.h"
#include "ui/windows/developer_console_window.h"
#include "ui/windows/map_ui.h"
#include "ui/windows/offer_view.h"
#include "ui/windows/offline_progress_popup.h"
#include "ui/windows/offline_progress_ui_controller.h"
#include "ui/windows/patch_notes_view.h"
#include "ui/windows/stat_panel.h"
#include "ui/windows/text_entry_popup.h"
#include "ui/windows/unsaved_quit_popup.h"
#include "ui/windows/week_day_login_view.h"

namespace game {

void RegisterUiTypes(engine::ContentTypes& types) {
    using engine::ui::RegisterElement;
    // Each string is written out beside its type and is not derived from it, so renaming a class
    // leaves the registered name as it was, and changing the string changes the name without
    // touching the class.
    RegisterElement<AfkGainVisual>("AfkGainVisual");
    RegisterElement<AnimatedSpriteElement>("AnimatedSpriteElement");
    // `CustomSlider` builds its own `CustomSliderInt` and text area in C++. Of those two parts
    // only the `CustomSliderInt` also gets a name here.
    RegisterElement<CustomSlider>("CustomSlider");
    RegisterElement<CustomSliderInt>("CustomSliderInt");
    RegisterElement<ItemVisual>("ItemVisual");
    RegisterElement<Navbar>("Navbar");
    RegisterElement<QuestUI>("QuestUI");
    RegisterElement<QuestsUI>("QuestsUI");

    // Finds the `AnimatedSpriteElement`s under its document and advances them; without it they
    // stay on their still preview.
    types.Add<AnimatedSpriteController>("AnimatedSpriteController");
    types.Add<AttachUiToTransform>("AttachUiToTransform");
    types.Add<BossChestUi>("BossChestUi");
    types.Add<BuffWatchUI>("BuffWatchUI");
    types.Add<DeathUI>("DeathUI");
    types.Add<DeveloperConsoleWindow>("DeveloperConsoleWindow");
    types.Add<FloatingText>("FloatingText");
    types.Add<MapUi>("MapUi");
    types.Add<OfferView>("OfferView");
    types.Add<OfflineProgressPopup>("OfflineProgressPopup");
    types.Add<OfflineProgressUIController>("OfflineProgressUIController");
    types.Add<PatchNotesScriptable>("PatchNotesScriptable");
    types.Add<PatchNotesView>("PatchNotesView");
    types.Add<Popup>("Popup");
    types.Add<RedeemPopup>("RedeemPopup");
    types.Add<RenameCharacterPopup>("RenameCharacterPopup");
    types.Add<RewardsUI>("RewardsUI");
    types.Add<StatPanel>("StatPanel");
    types.Add<UIController>("UIController");
    types.Add<UnsavedQuitPopup>("UnsavedQuitPopup");
    types.Add<WeekDayLoginView>("WeekDayLoginView");
}

}  // namespace game
