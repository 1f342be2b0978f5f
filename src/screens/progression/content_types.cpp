/*
 * Ties the names used in content to the C++ classes of the progression screens. Elements that
 * appear inside a layout go to the UI's own registry through RegisterElement, and the other types
 * go into the ContentTypes passed in, so a new class has to be added through the call that fits
 * its kind.
 */
#include "screens/progression/content_types.h"

#include "screens/progression/bonfire/bonfire_ui_controller.h"
#include "screens/progression/bonfire/sacrifice_ui.h"
#include "screens/progression/collection/achievements_ui.h"
#include "screens/progression/collection/cards_ui.h"
#include "screens/progression/collection/daily_quests_ui.h"
#include "screens/progression/events/anniversary_event_ui.h"
#include "screens/progression/events/easter_level_ui.h"
#include "screens/progression/events/easter_windows.h"
#include "screens/progression/events/seasonal_shops.h"
#include "screens/progression/heroes/alts_ui.h"
#include "screens/progression/pets/breeder_ui.h"
#include "screens/progression/pets/pets_ui.h"
#include "screens/progression/talents/enhancement_tree_ui.h"
#include "screens/progression/talents/talents_ui.h"
#include "screens/progression/talents/tree_setters.h"
#include "screens/progression/tower/tower_floor_ui.h"
#include "screens/progression/tower/tower_floor_visual.h"
#include "screens/progression/tower/tower_npc_ui.h"

namespace game {

void RegisterProgressionScreenTypes(engine::ContentTypes& types) {
    // CardsUI::CustomAwake looks up AchievementsUI, DailyQuestsUI and PetsUI in its layout by
    // type, so these names must be known before that layout is built.
    engine::ui::RegisterElement<AchievementsUI>("AchievementsUI");
    engine::ui::RegisterElement<DailyQuestsUI>("DailyQuestsUI");
    // The name leaves out the namespace: content says PetInfo, not pets_pane::PetInfo.
    engine::ui::RegisterElement<pets_pane::PetInfo>("PetInfo");
    engine::ui::RegisterElement<PetSlot>("PetSlot");
    engine::ui::RegisterElement<PetSlotContainer>("PetSlotContainer");
    engine::ui::RegisterElement<PetsUI>("PetsUI");
    engine::ui::RegisterElement<SkinSlot>("SkinSlot");
    engine::ui::RegisterElement<SkinSlotContainer>("SkinSlotContainer");
    types.Add<BreederUI>("BreederUI");
    types.Add<CardsUI>("CardsUI");

    // The string is what content refers to. A class can be renamed freely in C++, but changing its
    // string breaks the content that uses it.
    types.Add<AltsUI>("AltsUI");
    types.Add<BonfireUIController>("BonfireUIController");
    types.Add<SacrificeUI>("SacrificeUI");
    types.Add<EnhancementTreeSetter>("EnhancementTreeSetter");
    types.Add<EnhancementTreeUI>("EnhancementTreeUI");
    types.Add<TalentTreeSetter>("TalentTreeSetter");
    types.Add<TalentsUi>("TalentsUi");

    engine::ui::RegisterElement<TowerFloorVisual>("TowerFloorVisual");
    engine::ui::RegisterElement<TowerUpgradeVisual>("TowerUpgradeVisual");
    types.Add<TowerFloorUi>("TowerFloorUi");
    types.Add<TowerNpcUI>("TowerNpcUI");

    // The endings vary between Ui and UI, and each string copies its class letter for letter, so
    // keep the spelling as it is.
    types.Add<AnniversaryEventUI>("AnniversaryEventUI");
    types.Add<BuyTicketUI>("BuyTicketUI");
    types.Add<ChristmasTreeUI>("ChristmasTreeUI");
    types.Add<EasterInteractableUi>("EasterInteractableUi");
    types.Add<EasterLevelUi>("EasterLevelUi");
    types.Add<EasterShopUi>("EasterShopUi");
    types.Add<HarvestNpcUI>("HarvestNpcUI");
    types.Add<SummerShopUI>("SummerShopUI");
}

}  // namespace game
