/*
 * Gives the boss its idle loop, death and loot, and runs the spears that stand in its arena. The
 * boss and the spears meet only in EasterSpear::Awake, where a spear takes over the boss's stats.
 * A spear is started and stopped by name through Call, and hides itself again when its attack is
 * done.
 */
#include "world/bosses/easter/easter_boss.h"

#include "economy/loot/loot_drop.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stats_manager.h"
#include "engine/scene/world.h"
#include "progression/cards/enemy_card.h"
#include "world/bosses/plain_states.h"

namespace game::easter {

namespace {

// Has no attack to go to, so it enters itself again each time its wait is over.
class IdleState : public PlainBossState<EasterBoss> {
public:
    explicit IdleState(EasterBoss& boss) : PlainBossState(boss) {}

    void Update() override {
        BossState::Update();
        if (IdleIsOver(TimeInState)) SwitchTo<IdleState>(Boss);
    }
};

}  // namespace

void EasterBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields.Required("mfaffectedLootDrop", mfaffectedLootDrop);
}

void EasterBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

engine::Routine EasterBoss::AnimateDeath() {
    Animator->SetTrigger("death");
    co_await engine::Seconds(DeathSeconds);
}

void EasterBoss::DropLoot() {
    // The event's rate goes only into the first of the two drops. The boss's own drop from its
    // config passes 0 there.
    const float dropRate = StatsManager::GetValue(EventStat::EasterDropRate);
    mfaffectedLootDrop->SpawnDrop(Position(), {0, 1}, dropRate, dropAttempts, true, false);
    config->Drop()->SpawnDrop(Position(), {0, 1}, 0, dropAttempts, true, true);
}

void EasterSpear::Describe(engine::Fields& fields) {
    fields("indicationTime", indicationTime);
    fields("attackTime", attackTime);
}

void EasterSpear::Awake() {
    // Without a boss in the scene the spear gets no stats here.
    if (auto* boss = engine::World::FindFirst<EasterBoss>()) {
        SetCharacterStatsCollection(boss->RequireComponent<CharacterStatsCollection>());
    }
}

void EasterSpear::Attack() {
    // Has to come first, since a finished or stopped spear has been left inactive.
    GetObject().SetActive(true);
    StartRoutine(DoAttack());
}

void EasterSpear::StopAttack() {
    // Cleared as well as hidden, so that the next warning does not begin with a harmful spear.
    SetHarmful(false);
    GetObject().SetActive(false);
}

// Returns false for an unknown name, so the caller can tell that nothing was done.
bool EasterSpear::Call(const std::string& name) {
    if (name == "Attack")
        Attack();
    else if (name == "StopAttack")
        StopAttack();
    else
        return false;
    return true;
}

// With the default times this is 3 seconds of warning, 1.5 of harm and 0.455 for the closing
// animation, just under 5 in all.
engine::Routine EasterSpear::DoAttack() {
    co_await engine::Seconds(indicationTime);
    GetAnimator().SetTrigger("start-attack");
    SetHarmful(true);
    co_await engine::Seconds(attackTime);
    GetAnimator().SetTrigger("end-attack");
    SetHarmful(false);
    co_await engine::Seconds(0.455f);
    GetObject().SetActive(false);
}

void EasterSpearsController::Describe(engine::Fields& fields) {
    fields.Required("columns", columns);
}

void EasterSpearsController::Start() {
    // Puts each spear into the hidden, harmless state from which Attack starts.
    for (const auto& spear : columns) spear->StopAttack();
}

}  // namespace game::easter
