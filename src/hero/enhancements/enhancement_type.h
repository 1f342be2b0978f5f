#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// Decides where an enhancement's level is kept, and what a refund gives back.
NAMED_ENUM(EnhancementType, Talent, InfinityTower, RiVavor, Gemshop, Bonfire, TalentTree, Event, Sacrifice,
           MiningProfession, WoodCuttingProfession);

/// Whether each hero has its own levels of this type. The others belong to the account.
constexpr bool IsHeroEnhancement(EnhancementType type) {
    return type == EnhancementType::Talent || type == EnhancementType::TalentTree ||
           type == EnhancementType::MiningProfession || type == EnhancementType::WoodCuttingProfession;
}

}  // namespace game
