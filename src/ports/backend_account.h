#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "platform/protocol/service_error.h"

namespace game {

/// The player's account at the backend.
class IBackendAccount : public engine::Published<IBackendAccount> {
public:
    virtual ~IBackendAccount() = default;

    virtual bool HasPlayFabAuth() const = 0;
    /// Goes into every save. Empty when nobody is logged in.
    virtual std::string AccountId() const = 0;
    /// The JSON of the save that the backend gave at login, if it had one.
    virtual std::optional<std::string> CloudCopy() const = 0;
    /// The size of the copy that the backend holds but would not give at login, being too large for the answer; 0 when
    /// there is none.
    virtual std::int64_t CloudCopyTooLarge() const = 0;
    /// Calls `done` once the backend has answered, with its error or null when it kept the copy.
    virtual void UpdateCloud(const std::string& json, const std::string& key,
                             std::function<void(const platform::ServiceError*)> done) = 0;
    /// Answers through `OnAnonymousChecked`.
    virtual void CheckIfAnonymous() = 0;

    engine::Event<bool> OnAnonymousChecked;
};

}  // namespace game
