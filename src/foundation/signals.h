/*
 * Declares the messages that travel over the signal bus, so that sender and receiver need to share
 * only these types. Some carry data about the event; for the empty ones the type itself is the
 * whole message.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/signal_bus.h"
#include "foundation/scene_names.h"

namespace platform {
struct RoomPlayer;
}

namespace game {

class PlayerCharacter;
struct HeroModel;

struct AppExitSignal {};

struct AppLoadedSceneSignal {
    /// The loaded scene's name.
    std::string Scene;

    bool IsInitsScene() const { return scenes::IsStartUp(Scene); }
};

struct AppPausedSignal {
    bool IsPaused = false;
};

struct DayLeftSignal {
    // How many daily resets have passed since the last announcement; above 1 when the game stayed
    // closed over several.
    int Days = 0;
};

struct HeroChangedSignal {
    std::shared_ptr<HeroModel> OldHero, NewHero;
};

struct MonsterKilledSignal {
    std::string UniqueName;
};

// The player records of these three last only for the call.
struct PlayerJoinedSignal {
    const platform::RoomPlayer* Player = nullptr;
};
struct PlayerLeftSignal {
    const platform::RoomPlayer* Player = nullptr;
};
struct PlayerPropertiesUpdatedSignal {
    const platform::RoomPlayer* Player = nullptr;
};

struct PlayerViewBindSignal {
    PlayerCharacter* View = nullptr;
};

struct SettingUpdateSignal {};
struct TowerWonSignal {};
struct BladeStrikeEffectSignal {};
struct LightStrikeEffectSignal {};

}  // namespace game
