/*
 * Stands in for a store's review and update services with dialogs that can open the store page. A
 * review takes two calls: RequestReviewFlow hands out a ticket, and LaunchReviewFlow accepts it
 * once. An update is offered when the latest version compares higher than the installed one, and
 * an empty availableVersion tells StartImmediateUpdate that there is nothing to show.
 */
#include "platform/local/local_app_listing.h"

#include "engine/core/version.h"
#include "engine/core/worker.h"

namespace platform {

LocalAppListing::LocalAppListing(SystemDialogs& dialogs, Options options)
    : _dialogs(dialogs), _options(std::move(options)) {}

void LocalAppListing::RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> reply) {
    // The ticket is drawn at the call, not when the reply runs, so a newer request makes earlier
    // flows stale. After two requests ticket 1 is refused and ticket 2 works.
    engine::Worker::Later(this, [reply = std::move(reply), flow = ReviewFlow{++_latestTicket}] { reply(flow); });
}

void LocalAppListing::LaunchReviewFlow(ReviewFlow flow, std::function<void(bool succeeded)> reply) {
    if (flow.ticket != _latestTicket) return engine::Worker::Later(this, [reply] { reply(false); });
    // Uses the ticket up: launching 2 moves the counter to 3, so a second launch with 2 fails.
    ++_latestTicket;
    _dialogs.Ask({.title = "Thank you!",
                  .text = "Reviews are written on the game's store page.",
                  .note = "It opens in your browser.",
                  .acceptLabel = "Open the page",
                  .declineLabel = "Not now",
                  .onAnswer = [this, reply = std::move(reply)](bool accepted) {
                      if (accepted) OpenStorePage();
                      // Declining also counts as success, which means here that the dialog was
                      // answered and not that a review was written.
                      engine::Worker::Later(this, [reply] { reply(true); });
                  }});
}

void LocalAppListing::RequestUpdateInfo(std::function<void(std::optional<UpdateInfo>)> reply) {
    UpdateInfo info;
    if (engine::Version::Parse(_options.latestVersion) > engine::Version::Parse(_options.installedVersion)) {
        info.availableVersion = _options.latestVersion;
    }
    engine::Worker::Later(this, [reply = std::move(reply), info] { reply(info); });
}

void LocalAppListing::StartImmediateUpdate(const UpdateInfo& info) {
    if (info.availableVersion.empty()) return;
    _dialogs.Ask({.title = "Update available",
                  .text = "Version " + info.availableVersion + " of Hearthward is out.",
                  .note = "The download is on the game's store page.",
                  .acceptLabel = "Update",
                  .declineLabel = "Later",
                  .onAnswer = [this](bool accepted) {
                      if (accepted) OpenStorePage();
                  }});
}

void LocalAppListing::OpenStorePage() const {
    if (_options.openStorePage) _options.openStorePage();
}

}  // namespace platform
