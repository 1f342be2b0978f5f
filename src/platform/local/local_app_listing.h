#pragma once

#include "engine/core/object.h"
#include "platform/app_listing.h"
#include "platform/system_dialogs.h"

namespace platform {

/// Review and update without a store: both are dialogs that lead to the game's store page.
class LocalAppListing final : public ReviewClient, public UpdateClient, private engine::Object {
public:
    struct Options {
        std::string installedVersion;
        /// The newest published version; empty when unknown.
        std::string latestVersion;
        std::function<void()> openStorePage;
    };

    LocalAppListing(SystemDialogs& dialogs, Options options);

    void RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> reply) override;
    void LaunchReviewFlow(ReviewFlow flow, std::function<void(bool succeeded)> reply) override;
    void RequestUpdateInfo(std::function<void(std::optional<UpdateInfo>)> reply) override;
    void StartImmediateUpdate(const UpdateInfo& info) override;

private:
    void OpenStorePage() const;

    SystemDialogs& _dialogs;
    Options _options;
    int _latestTicket = 0;
};

}  // namespace platform
