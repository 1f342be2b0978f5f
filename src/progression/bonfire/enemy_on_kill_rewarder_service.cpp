/*
 * Listens for monster kills and pays out ash for them, one at a time or in bulk through AddKills.
 */
#include "progression/bonfire/enemy_on_kill_rewarder_service.h"

#include "economy/currencies/currency_service.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/enums.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {

EnemyOnKillRewarderService::EnemyOnKillRewarderService() {
    EnemyNpcController::OnMonsterKill.Subscribe(this, [this] { AddKills(1); });
}

void EnemyOnKillRewarderService::AddKills(int kills) {
    const float chance = PlayerStatsCollectionService::Instance->GetValue(Stat::AshPerKillChance);
    if (chance <= 0 || kills <= 0) return;
    const float expected = static_cast<float>(kills) * chance;
    float ash = std::floor(expected);
    // The whole part is certain and the fraction is one roll: 10 kills at 0.25 expect 2.5, so 2
    // ash and an even chance of a third. Bulk kills thus average the same as single ones.
    if (engine::Random::Value() < expected - ash) ash += 1;
    if (ash < 1) return;
    engine::Log::Info(fmt::format("Ash Added x{0}", engine::ToInt(ash)));
    CurrencyService::Instance->Add(CurrencyType::AshT1, ash);
}

}  // namespace game
