#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/app_listing.h"

namespace game {

/// Asks for a review, once in a save, through the `Popup` on its object.
class AppRating : public engine::Component {
public:
    /// The pop-up's action: the store's own review, or else the store page.
    void RateAndReview();

private:
    void Start() override;
    engine::Routine AskQuestion();
    engine::Routine InitReview();
    engine::Routine LaunchReview();

    std::optional<platform::ReviewFlow> _playReviewInfo;
};

}  // namespace game
