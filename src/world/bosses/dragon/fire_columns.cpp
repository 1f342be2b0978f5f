/*
 * Times the eruption of a single column and groups the columns into patterns. The controller
 * starts DoAttack as a routine on each column it picks and does not wait for it, so eruptions
 * overlap. SetBoss has to run before the first one, because a column without a boss ends after its
 * warning.
 */
#include "world/bosses/dragon/fire_columns.h"

#include "economy/stats/character_stats_collection.h"
#include "world/bosses/dragon/dragon_boss.h"

namespace game::dragon {

namespace {
// Columns 0 to 20 stand on the open floor, and 21 to 25 under the dragon.
constexpr std::size_t ColumnCount = 26, OpenFloorColumns = 21;
}

void FireColumn::Describe(engine::Fields& fields) {
    fields.Required("fireStart", _fireStart);
    fields.Required("fireColumn", _fireColumn);
    fields("indicationTime", indicationTime);
    fields("attackTime", attackTime);
}

// With the default times the vent smoulders for 3 seconds, burns the hero for 1.3, and shows a
// harmless flame for the last 0.2.
engine::Routine FireColumn::DoAttack() {
    constexpr float DyingDown = 0.2f;
    _fireStart->SetActive(true);
    co_await engine::Seconds(indicationTime);
    _fireStart->SetActive(false);
    if (!Boss) co_return;  // The dragon has died and faded during the warning.
    _fireColumn->SetCharacterStatsCollection(*Boss->StatCollection);
    _fireColumn->GetObject().SetActive(true);
    co_await engine::Seconds(attackTime - DyingDown);
    // Going active again calls OnEnable, which makes the column harmful for its next eruption.
    _fireColumn->DisableCollider();
    co_await engine::Seconds(DyingDown);
    _fireColumn->GetObject().SetActive(false);
}

void FireColumn::Calm() {
    // The routine has to stop first, or a pending warning would still erupt afterwards.
    StopAllRoutines();
    _fireStart->SetActive(false);
    _fireColumn->GetObject().SetActive(false);
}

void FireColumnsController::Describe(engine::Fields& fields) {
    fields.Required("columns", columns);
    fields.Required("baseRotationTick", baseRotationTick);
    fields.Check(columns.size() == ColumnCount, "there must be 26 columns");
}

void FireColumnsController::SetBoss(DragonBoss& boss) {
    for (const auto& column : columns) column->Boss = &boss;
}

engine::Routine FireColumnsController::Dance() {
    EruptWave(0);
    co_await engine::Seconds(baseRotationTick);
    EruptWave(1);
    co_await engine::Seconds(baseRotationTick);
    EruptWave(0);
    co_await engine::Seconds(2);
}

// The open floor takes 21 steps of 0.08 seconds, about 1.7 in all, after the 2 second pause.
engine::Routine FireColumnsController::FlyingAttackSupplement() {
    EruptUnderDragon();
    co_await engine::Seconds(2);
    for (std::size_t index = 0; index < OpenFloorColumns; ++index) {
        Erupt(index);
        co_await engine::Seconds(0.08f);
    }
}

void FireColumnsController::Calm() const {
    for (const auto& column : columns) column->Calm();
}

void FireColumnsController::Erupt(std::size_t index) const {
    // The routine belongs to the column, not the controller, which is why the column's own Calm
    // can stop it.
    columns[index]->StartRoutine(columns[index]->DoAttack());
}

void FireColumnsController::EruptUnderDragon() const {
    for (std::size_t index = OpenFloorColumns; index < ColumnCount; ++index) Erupt(index);
}

void FireColumnsController::EruptWave(std::size_t parity) const {
    for (std::size_t index = 0; index < OpenFloorColumns; ++index) {
        // Integer division makes groups of three: columns 0 to 2 give 0, 3 to 5 give 1, 6 to 8
        // give 0 again. Parity 0 therefore raises 12 floor columns and parity 1 the other 9.
        if (index / 3 % 2 == parity) Erupt(index);
    }
    EruptUnderDragon();
}

}  // namespace game::dragon
