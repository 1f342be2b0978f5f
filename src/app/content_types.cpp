/*
 * Fills the type table of the running engine, one area of the game after another, and ends with
 * the installer components.
 */
#include "app/content_types.h"

#include "app/installers.h"
#include "economy/content_types.h"
#include "engine/assets/resources.h"
#include "foundation/content_types.h"
#include "hero/content_types.h"
#include "online/content_types.h"
#include "progression/content_types.h"
#include "screens/items/content_types.h"
#include "screens/progression/content_types.h"
#include "ui/content_types.h"
#include "world/bosses/content_types.h"
#include "world/content_types.h"

namespace game {

void RegisterContentTypes() {
    // The table belongs to the engine's resources, so the runtime has to exist by now; `App`
    // constructs it first, and calls this before it reads the settings asset.
    engine::ContentTypes& types = engine::Resources::Instance->Types();
    RegisterFoundationTypes(types);

    RegisterEconomyTypes(types);

    RegisterHeroTypes(types);

    RegisterWorldTypes(types);

    RegisterBossTypes(types);

    RegisterProgressionTypes(types);

    RegisterUiTypes(types);

    RegisterItemScreenTypes(types);

    RegisterProgressionScreenTypes(types);

    RegisterOnlineTypes(types);

    // Each string is the name under which the type is registered.
    types.Add<EverySceneInstaller>("EverySceneInstaller");
    types.Add<FirebaseInstaller>("FirebaseInstaller");
    types.Add<SceneInstaller>("SceneInstaller");
}

}  // namespace game
