#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "foundation/util/reactive_property.h"

namespace game {

/// What the daily button and the seven-day window need to know of the login rewards.
class NotificationFlagsModel : public engine::Service, public engine::Published<NotificationFlagsModel> {
public:
    /// Today's reward has been claimed.
    ReactiveProperty<bool> FirstWeekCliamedFlag;
    /// There are days left.
    ReactiveProperty<bool> HaveRewardsFlag;
};

}  // namespace game
