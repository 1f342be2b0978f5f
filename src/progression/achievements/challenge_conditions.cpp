/*
 * Implements two conditions that depend on changes of scene. The boss condition keeps three flags
 * in the achievement's record, which its handlers for scene loads, equipped items and kills set
 * and its test reads back. The scene sequence ignores the record: its position and its elapsed
 * seconds live in the condition object, moved by scene loads and by an event for each second.
 */
#include "progression/achievements/challenge_conditions.h"

#include "economy/storages/player_equipment_service.h"
#include "engine/scene/world.h"
#include "foundation/save/account_models.h"
#include "progression/achievements/condition_tracker.h"
#include "progression/achievements/event_manager.h"
#include "progression/cards/enemy_card.h"
#include "progression/contains.h"

namespace game {

namespace {

using State = AchievementSaveData;

// These end the keys of the flags in the record, after the condition's id with its boss name. A
// changed suffix would no longer find the flags already stored.
constexpr char BossKilled[] = "_bossKilled";
constexpr char EnteredWithoutArmor[] = "_enteredWithoutArmor";
constexpr char WoreArmorDuringFight[] = "_woreArmorDuringFight";

constexpr std::array ArmorSlots{EquipmentType::Helmet, EquipmentType::Chest, EquipmentType::Boots, EquipmentType::Legs};

bool HasAnyArmor() {
    return std::ranges::any_of(ArmorSlots,
                               [](auto slot) { return PlayerEquipmentService::Instance->Get(slot) != nullptr; });
}

}  // namespace

void KillBossWithoutArmorCondition::Describe(engine::Fields& fields) {
    fields.Required("boss", _boss);
}

std::string KillBossWithoutArmorCondition::ConditionId() const {
    return "kill_boss_" + _boss->UniqueName() + "_no_armor";
}

bool KillBossWithoutArmorCondition::Flag(const State& state, const char* suffix) const {
    return state.ConditionProgress.GetOr(ConditionId() + suffix) > 0;
}

void KillBossWithoutArmorCondition::SetFlag(State& state, const char* suffix, bool value) const {
    state.ConditionProgress[ConditionId() + suffix] = value ? 1 : 0;
}

bool KillBossWithoutArmorCondition::IsUnarmouredVisit(const State& state) const {
    return Flag(state, EnteredWithoutArmor) && !Flag(state, WoreArmorDuringFight);
}

bool KillBossWithoutArmorCondition::IsMet(const State& state) const {
    return Flag(state, BossKilled) && IsUnarmouredVisit(state);
}

void KillBossWithoutArmorCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(engine::World::SceneLoaded, [this](State& state, const std::string&) {
        SetFlag(state, EnteredWithoutArmor, !HasAnyArmor());
        SetFlag(state, WoreArmorDuringFight, false);
    });
    tracker.Listen(EventManager::OnItemEquipped, [this](State& state, EquipmentType slot) {
        // Once the kill is recorded, armour put on in the same scene no longer undoes it.
        if (Contains(ArmorSlots, slot) && !Flag(state, BossKilled)) SetFlag(state, WoreArmorDuringFight, true);
    });
    tracker.Listen(EventManager::OnEnemyKilled, [this](State& state, const std::string& name, int) {
        if (name != _boss->UniqueName()) return;
        // Set before the event is raised, so that listeners find the condition met. A kill in
        // armour raises it too, but leaves the flag as it was.
        if (IsUnarmouredVisit(state)) SetFlag(state, BossKilled, true);
        OnUpdated.Raise();
    });
}

void ZoneOrderCondition::Describe(engine::Fields& fields) {
    fields("sceneSequence", _sceneSequence);
    fields("timeLimitSeconds", _timeLimitSeconds);
    fields.Check(!_sceneSequence.empty(), "the sequence needs a scene");
}

ConditionProgress ZoneOrderCondition::GetProgress(const State&) const {
    return {static_cast<float>(_currentIndex), static_cast<float>(_sceneSequence.size())};
}

void ZoneOrderCondition::Bind(ConditionTracker& tracker) {
    tracker.Listen(engine::World::SceneLoaded, [this](State&, const std::string& scene) { HandleSceneLoaded(scene); });
    tracker.Listen(EventManager::OnSecondPassed, [this](State&) { HandleSecondPassed(); });
}

void ZoneOrderCondition::HandleSceneLoaded(const std::string& scene) {
    // With the sequence A, B, C, entering them in turn gives 1, 2 and 3; at 3 the run is over and
    // the condition met. After A alone, entering A again restarts at 1 with the clock at 0, and C
    // gives 0. A sequence of one scene is met on entry.
    if (IsRunning() && scene == _sceneSequence[_currentIndex]) {
        ++_currentIndex;
    } else {
        _currentIndex = scene == _sceneSequence.front() ? 1 : 0;
        _elapsedTime = 0;
    }
    OnUpdated.Raise();
}

void ZoneOrderCondition::HandleSecondPassed() {
    // The clock moves only during a run, as the first test cuts the second short. With a limit of
    // 60, the 60th second still passes and the 61st ends the run.
    if (!IsRunning() || ++_elapsedTime <= _timeLimitSeconds) return;
    // The clock can keep its value, since the scene load that starts the next run sets it to 0.
    _currentIndex = 0;
    OnUpdated.Raise();
}

}  // namespace game
