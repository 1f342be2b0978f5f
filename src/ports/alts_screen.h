/*
 * Declares the calls that fill, refresh and hide the window of heroes, without tying callers to a
 * concrete window.
 */
#pragma once

#include <vector>

#include "engine/core/published.h"

namespace game {

class AlternativeCharactersConfig;
struct HeroActivity;
// May stay incomplete here, as the vector of it is only taken by reference; code that fills one
// needs the full type.
struct HeroDTO;

/// The window of the account's heroes.
class IAltsScreen : public engine::Published<IAltsScreen> {
public:
    virtual ~IAltsScreen() = default;

    virtual void SetCharacters(const std::vector<HeroDTO>& heroes, const AlternativeCharactersConfig& config) = 0;
    virtual void ChangeOfflineProgress(int slot, const HeroActivity& activity) = 0;
    virtual void HideUiWindow() = 0;
};

}  // namespace game
