#pragma once

#include <string>
#include <string_view>

#include "platform/protocol/secrets.h"

namespace platform {

/// The public user id of a games profile. It follows from the profile's secret, so nobody can claim another's.
inline std::string GamesUserIdOf(std::string_view profileSecret) {
    return Fingerprint(profileSecret).substr(0, 32);
}

}  // namespace platform
