#pragma once

#include <memory>

#include "economy/gathering/gathering_node.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class GatheringInteractable;
class PlayerEquipmentService;
class PlayerSkillsService;
class PlayerStatsCollectionService;

/// Works the one vein or tree that the hero was sent to, and makes it the hero's offline activity meanwhile.
class GatheringService : public engine::Service, public engine::Published<GatheringService> {
public:
    engine::Event<GatheringNode&> OnStartGather, OnStopGather;

    GatheringService(PlayerEquipmentService& equipment, PlayerSkillsService& skills,
                     PlayerStatsCollectionService& stats);

    void StartGather(GatheringInteractable& interactable);
    void StopGather();
    void OnNodeHit(GatheringInteractable& interactable);

    bool HasRequiredTool(const GatheringConfig& config) const;
    float GetSpeed(const GatheringConfig& config, bool ignoreBuffs = false) const;
    std::int64_t GetPower(const GatheringConfig& config, bool ignoreBuffs = false) const;
    float GetCritChance(const GatheringConfig& config, bool ignoreBuffs = false) const;
    float GetCritDamage(const GatheringConfig& config, bool ignoreBuffs = false) const;
    float GetMultiLoot(const GatheringConfig& config, bool ignoreBuffs = false) const;

    /// How often the active node is depleted in an hour, without buffs.
    float GetLootsPerHour() const;
    void SetOfflineProgress() const;

private:
    bool IsGathering() const { return _activeNode && _activeInteractable; }
    void OnNodeDepleted();

    PlayerEquipmentService& _equipment;
    PlayerSkillsService& _skills;
    PlayerStatsCollectionService& _stats;
    engine::Handle<GatheringInteractable> _activeInteractable;
    std::shared_ptr<GatheringNode> _activeNode;
};

}  // namespace game
