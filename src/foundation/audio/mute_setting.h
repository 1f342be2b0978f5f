#pragma once

#include "foundation/save/account_models.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Mutes the source whenever that setting of the save is on, from now on.
void FollowMuteSetting(engine::AudioSource& source, bool SettingsModel::*muted);

}  // namespace game
