/*
 * Fetches a review flow first and shows the question only if one was obtained; a yes then launches
 * that flow, with the store page as the way out when it fails. The flow is kept in a field between
 * the two routines.
 */
#include "online/prompts/app_rating.h"

#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/game_service.h"
#include "online/links.h"
#include "platform/platform_services.h"
#include "ui/framework/popup.h"

namespace game {

void AppRating::RateAndReview() {
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::ReviewQuestionYes));
    RequireComponent<Popup>().Hide();
    StartRoutine(LaunchReview());
}

void AppRating::Start() {
    RequireComponent<Popup>().action.Subscribe(this, &AppRating::RateAndReview);
    if (!GameService::Instance->IsUserAsked()) StartRoutine(AskQuestion());
}

engine::Routine AppRating::AskQuestion() {
    co_await InitReview();
    if (!_playReviewInfo) co_return;
    // Set before the pop-up shows, so closing it unanswered also counts as asked. Without a flow
    // the routine has already ended, and a later start tries again.
    GameService::Instance->SetUserAsked(true);
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::ReviewQuestionAsked));
    RequireComponent<Popup>().Show();
}

engine::Routine AppRating::InitReview() {
    const engine::Completion<std::optional<platform::ReviewFlow>> flow;
    platform::PlatformServices::Instance->Reviews().RequestReviewFlow(flow);
    _playReviewInfo = co_await flow.Result();
}

engine::Routine AppRating::LaunchReview() {
    if (!_playReviewInfo) co_await InitReview();
    bool launched = false;
    // Taking the flow out of the field means that it is launched once; another press requests a
    // new one.
    if (const auto flow = std::exchange(_playReviewInfo, std::nullopt)) {
        const engine::Completion<bool> outcome;
        platform::PlatformServices::Instance->Reviews().LaunchReviewFlow(*flow, outcome);
        launched = co_await outcome.Result();
    }
    if (!launched) links::OpenStorePage();
}

}  // namespace game
