/*
 * Registers foundation classes with the engine's content types, each under the name that content
 * uses for it. The names are string literals, so renaming a class does not rename it for content,
 * while changing a literal cuts off content that still uses the old name.
 */
#include "foundation/content_types.h"

#include "foundation/audio/audio_service.h"
#include "foundation/audio/music_service.h"
#include "foundation/components/activators.h"
#include "foundation/components/camera_fitters.h"
#include "foundation/components/nickname.h"
#include "foundation/components/singleton.h"
#include "foundation/config/app_settings.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_rate.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/didori_links.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "foundation/scenes/transition_ui.h"
#include "foundation/util/clientside_verification.h"

namespace game {

void RegisterFoundationTypes(engine::ContentTypes& types) {
    // A type fetched through `Config<T>()` is looked up by its class name, not by this string, so
    // renaming the class also changes the asset path that is asked for.
    types.Add<AppSettings>("AppSettings");
    types.Add<AudioConfig>("AudioConfig");
    types.Add<ForbiddenWords>("ForbiddenWords");
    types.Add<GameConfig>("GameConfig");
    types.Add<GrowthRate>("GrowthRate");
    types.Add<ScenesWithoutSaveConfig>("ScenesWithoutSaveConfig");

    types.Add<AudioService>("AudioService");
    types.Add<CameraResolution>("CameraResolution");
    types.Add<CameraScaler>("CameraScaler");
    types.Add<DidoriLinks>("DidoriLinks");
    types.Add<IntervalActivator>("IntervalActivator");
    types.Add<LoopActivator>("LoopActivator");
    types.Add<MusicService>("MusicService");
    types.Add<Nickname>("Nickname");
    types.Add<ObjectPoolFactory>("ObjectPoolFactory");
    types.Add<PlayerSpawnPoint>("PlayerSpawnPoint");
    types.Add<Singleton>("Singleton");
    types.Add<TransitionUI>("TransitionUI");
}

}  // namespace game
