#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace platform {

struct CloudFileInfo {
    std::int64_t size = 0;
    /// The largest file that a write could take back; 0 when the store does not say.
    std::int64_t mostBytes = 0;
};

/// The UTF-8 text files of the player signed in to the `IdentityClient`. A missing file is `ErrorCode::NotFound`.
class CloudFiles {
public:
    virtual ~CloudFiles() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void Describe(const std::string& key, Reply<CloudFileInfo> reply) = 0;
    virtual void Read(const std::string& key, Reply<std::string> reply) = 0;
    virtual void Write(const std::string& key, std::string content, Reply<> reply) = 0;
};

}  // namespace platform
