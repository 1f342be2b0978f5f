/*
 * Measures a password in UTF-16 units and accepts 6 to 100, both ends included.
 */
#include "platform/protocol/password_rule.h"

#include "engine/core/text.h"

namespace platform::password {

bool HasAllowedLength(std::string_view password) {
    const std::size_t length = engine::Utf16Length(password);
    return length >= LeastLength && length <= MostLength;
}

}  // namespace platform::password
