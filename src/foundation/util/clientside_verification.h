#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

/// What may not occur anywhere inside a hero's name, in lower case.
class ForbiddenWords : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override { fields.Required("words", words); }

    std::vector<std::string> words;
};

/// The checks of what a player types, made before it goes any further.
namespace ClientsideVerification {

struct Verdict {
    bool ok = true;
    /// What to tell the player; empty when `ok`.
    std::string message;
};

/// The name without surrounding white space and zero-width characters.
std::string CleanNickname(std::string_view name);
/// Judges the cleaned name.
Verdict ValidateNickname(std::string_view name);
Verdict VerifyEmail(std::string_view email);
Verdict LightVerifyPassword(std::string_view password);

/// A bare address, without a display name or angle brackets.
bool IsValidEmail(std::string_view email);

/// Without the Unicode white space at both ends.
std::string Trim(std::string_view text);

}  // namespace ClientsideVerification
}  // namespace game
