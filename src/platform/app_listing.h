#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Permission to show the review dialog once.
struct ReviewFlow {
    int ticket = 0;
};

/// The in-app review of the store that the game came from. Answers come on the main thread in a later frame.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;

    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewFlow>)> reply) = 0;
    virtual void LaunchReviewFlow(ReviewFlow flow, std::function<void(bool succeeded)> reply) = 0;
};

struct UpdateInfo {
    /// Empty when the game is up to date.
    std::string availableVersion;
};

/// The in-app update of the store that the game came from. Answers come on the main thread in a later frame.
class UpdateClient {
public:
    virtual ~UpdateClient() = default;

    virtual void RequestUpdateInfo(std::function<void(std::optional<UpdateInfo>)> reply) = 0;
    /// Does nothing when no update is available.
    virtual void StartImmediateUpdate(const UpdateInfo& info) = 0;
};

}  // namespace platform
