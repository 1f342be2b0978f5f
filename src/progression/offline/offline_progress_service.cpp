/*
 * Works out what the current hero earned while away and pays it out when the player claims it.
 * `Set` stores the activity with its hourly rates, `Load` measures the absence, `Calculate` turns
 * it into a pending gain and raises `OfflineGained`, and `Claim` grants that gain. `_claimed` ties
 * these together: while it is false, the stamp and the activity stay frozen, because the pending
 * result is derived from them. A time skip takes the same path through `AddTime`, but leaves the
 * activity in place after the claim.
 */
#include "progression/offline/offline_progress_service.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/trading/trader.h"
#include "engine/core/frame_time.h"
#include "engine/core/tween.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/game_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/time/ntp_time_service.h"
#include "hero/effects/status_effect_service.h"
#include "hero/hero_service.h"
#include "ports/hud.h"
#include "ports/menu_window.h"
#include "progression/achievements/event_manager.h"
#include "progression/bonfire/enemy_on_kill_rewarder_service.h"

namespace game {

namespace {

using engine::DateTime;
using engine::TimeSpan;

/// A longer absence, which includes a record that was never stamped, earns nothing.
constexpr double LongestAbsenceDays = 1460;
/// How far the clock may stand behind the last visit before that counts as cheating.
constexpr double ClockToleranceHours = 2;
// The magic find that the buff gives at full strength; `RollDrops` scales it by the share of the
// time that the buff covered.
constexpr float ChristmasMagicFind = 100;
constexpr int MinimumLootPiles = 8;
constexpr engine::Vec2 LootOffset{0, 1};
/// Long enough for the claimed piles to be seen and to become pickable.
constexpr float ClaimedLootLanding = 1;

// A rate of 120 per hour over 1800 seconds gives 60. A missing rate counts as zero.
float Earned(std::optional<float> perHour, TimeSpan time) {
    return static_cast<float>(perHour.value_or(0) * time.TotalSeconds() / 3600);
}

/// Runs the effect down by that time, and answers the share of the time that it covered.
float BuffedPercentage(const std::string& uid, TimeSpan time) {
    StatusEffectService& effects = *StatusEffectService::Instance;
    // Read before the effect is shortened, since the share is worked out from the old duration.
    const double left = effects.GetDuration(uid);
    effects.AddEffect(StatusEffectStorage::GetEffect(uid, ChristmasMagicFind),
                      std::max(0.0, left - time.TotalSeconds()), false);
    // With 3600 seconds left and 7200 seconds away, the share is 0.5 and the effect drops to zero.
    // With more time left than was spent away, the share is held at 1.
    return engine::Clamp01(static_cast<float>(left / time.TotalSeconds()));
}

// Magic find affects the random drops and multi-loot the guaranteed ones. A buff that covered half
// of the time adds 50 magic find to the whole roll, in place of rolling the two halves apart.
ItemCounts RollDrops(const LootDrop& table, int kills, float buffedShare) {
    PlayerStatsCollectionService& stats = *PlayerStatsCollectionService::Instance;
    float magicFind = table.affectedByAnyMagicFindStat ? stats.GetValue(table.magicFindStat, true) : 0;
    // A buff that covered the whole time is still on the hero, and so counts through the stat.
    if (1 - buffedShare >= 1e-6f) magicFind += buffedShare * ChristmasMagicFind;
    const float multiLoot = table.affectedByAnyMultiLootStat ? stats.GetValue(table.multiLootStat, true) : 0;

    ItemCounts drops = table.GetDrop(magicFind, kills);
    for (const auto& [item, count] : table.GetGuaranteedItems(kills, multiLoot)) {
        // Adds to what the random roll gave for the same item; the sum is made in double and
        // turned into a whole number once.
        drops[item] = engine::ToInt(static_cast<double>(drops[item]) + count);
    }
    return drops;
}

void GrantKills(const OfflineData& activity, const ItemCounts& drops, int kills, bool doubled) {
    if (activity.controller) {
        // What was claimed belongs in the bag: the piles burst out and fly in by themselves, rather than lie where a
        // change of scene would take them. Only a full bag leaves some on the ground.
        for (LootItem* pile : activity.controller->SpawnDrop(HeroService::Instance->Position(), LootOffset, drops,
                                                             doubled, MinimumLootPiles)) {
            engine::Tween::Delay(pile, ClaimedLootLanding, [pile] { pile->Pick(); });
        }
    }
    // Without an entity name there is nothing to credit the kills to, so the loot is the whole
    // result.
    if (activity.entityUniqueName.empty()) return;
    EventManager::TriggerOnEnemyKilled(activity.entityUniqueName, kills);
    GameService::Instance->AddKill(activity.entityUniqueName, kills);
    if (activity.LastSkill == SkillName::Combat) EnemyOnKillRewarderService::Instance->AddKills(kills);
}

}  // namespace

OfflineProgressService::OfflineProgressService(PlayerDataStorageService& storage) : _storage(storage) {
    storage.Loaded.Subscribe(this, &OfflineProgressService::Load);
}

// Looked up anew on each call, so after a switch of heroes the service works on the new hero's
// record without being told.
OfflineData& OfflineProgressService::Data() const {
    return _storage.CurrentHero().OfflineProgress;
}

void OfflineProgressService::Load() {
    // A calculation still waiting from before this load would read the record of whichever hero is
    // current now, so it is stopped and its pending gain dropped.
    _calculation.Stop();
    _gain.reset();

    const DateTime now = NtpTimeService::NowOrDevice();
    const MetaModel& meta = _storage.Model().Meta;
    // Has to run before `LastVisited` is overwritten below, as it compares that value with the
    // clock.
    CheckCheating(now);
    if (meta.timeCheater && IHud::Instance) IHud::Instance->SetCheater();
    _storage.CurrentHero().LastVisited = now.ToBinary();
    if (IMenuWindow::Instance) IMenuWindow::Instance->UpdateUI();

    const TimeSpan away = now - DateTime::FromBinary(Data().lastUpdated);
    // True means that there is nothing to collect. After 30 seconds away the stamp simply moves
    // on; after three hours it stays, and the absence is calculated.
    _claimed = away.TotalMinutes() < 1 || away.TotalDays() > LongestAbsenceDays || meta.lastUpdated == 0;
    if (!_claimed) AddTime(away, false);
}

void OfflineProgressService::CheckCheating(DateTime now) {
    const std::int64_t lastVisited = _storage.CurrentHero().LastVisited;
    // With a last visit at 12:00, a clock showing 11:00 is tolerated and one showing 09:00 marks
    // the save. A hero never visited has nothing to compare.
    if (lastVisited == 0 || (DateTime::FromBinary(lastVisited) - now).TotalHours() <= ClockToleranceHours) return;
    _storage.Model().Meta.timeCheater = true;
    AnalyticsSystem::Log(AnalyticsEvent("TimeCheating"), false);
}

void OfflineProgressService::Tick() {
    _timer += engine::Time::Delta();
    if (_timer < SaveInterval) return;
    _timer = 0;
    UpdateOfflineTime();
}

void OfflineProgressService::UpdateOfflineTime() {
    // The old stamp is all that the save holds of an unclaimed result.
    if (_claimed) Data().lastUpdated = NtpTimeService::NowOrDevice().ToBinary();
}

void OfflineProgressService::Set(LootDrop* dropTable, std::optional<float> xpPerHour, std::optional<float> killsPerHour,
                                 float goldPerHour, float efficiency, engine::Sprite* sprite, const std::string& action,
                                 const std::string& entityUniqueName, SkillName skill,
                                 std::optional<float> guaranteedDropsPerHour) {
    // `Claim` reads the skill and the loot table from this record, so it must not be replaced
    // while a result is waiting.
    if (!_claimed) return;
    const float rate = PlayerStatsCollectionService::Instance->GetTotalOfflineGainsForSkill(skill, true);
    // An absent rate stays absent instead of becoming zero.
    const auto scaled = [rate](std::optional<float> value) { return value ? std::optional(rate * *value) : value; };
    // The rates are stored already scaled: at a rate of 0.5, 100 kills per hour are saved as 50.
    // The whole record is replaced, its stamp included, which is why `UpdateOfflineTime` follows.
    Data() = {.action = action,
              .entityUniqueName = entityUniqueName,
              .GoldPerHour = rate * goldPerHour,
              .KillsPerHour = scaled(killsPerHour),
              .LastSkill = skill,
              .XpPerHour = scaled(xpPerHour),
              .controller = dropTable,
              .sprite = sprite,
              .Efficiency = efficiency,
              .OfflineRate = rate,
              .GuaranteedDropsPerHour = scaled(guaranteedDropsPerHour)};
    UpdateOfflineTime();
    Changed.Raise();
    _storage.Save(true);
}

void OfflineProgressService::Clear() {
    if (!_claimed) return;
    Data() = {};
    UpdateOfflineTime();
    Changed.Raise();
}

void OfflineProgressService::AddTime(TimeSpan time, bool isTimeskip) {
    _calculation = StartRoutine(Calculate(time, isTimeskip));
}

engine::Routine OfflineProgressService::Calculate(TimeSpan time, bool isTimeskip) {
    // After a load the calculation waits a second; a time skip starts at once. `time` is taken by
    // value, so it outlives the caller across the waits.
    if (!isTimeskip) co_await engine::Seconds(1);
    const float buffedShare = BuffedPercentage(StatusEffectStorage::EffectUids::ChristmasBuff, time);
    co_await engine::Seconds(0.1f);  // Lets a buff that has run out leave the stats.

    const OfflineData& activity = Data();
    OfflineGain gain;
    gain.time = time;
    gain.isTimeskip = isTimeskip;
    gain.xp = Earned(activity.XpPerHour, time);
    gain.gold = Earned(activity.GoldPerHour, time);
    // Only whole kills count: 59.9 becomes 59, and the rest is dropped.
    gain.kills = engine::FloorToInt(Earned(activity.KillsPerHour, time));
    if (activity.controller) gain.drops = RollDrops(*activity.controller, gain.kills, buffedShare);
    // Stored before the event is raised, so a listener that claims at once finds the gain.
    _gain = gain;
    OfflineGained.Raise(gain);
}

void OfflineProgressService::Claim(bool doubled) {
    if (!_gain) return;
    // Takes the gain out before anything is granted, so a second call finds none and returns.
    const OfflineGain gain = *std::exchange(_gain, std::nullopt);
    // A copy, because once `_claimed` is true, `Set` and `Clear` are free to replace the record
    // while the rewards are being granted.
    const OfflineData activity = Data();
    const float factor = doubled ? 2 : 1;
    // Must come before `UpdateOfflineTime`, which moves the stamp only when the result is claimed.
    _claimed = true;
    UpdateOfflineTime();

    if (gain.kills >= 1 && gain.drops) {
        // The kills are doubled here, but the drops go along in single counts with the flag, which
        // is handed on to `SpawnDrop`.
        GrantKills(activity, *gain.drops, engine::ToInt(static_cast<double>(gain.kills) * factor), doubled);
    }
    if (gain.xp > 0) PlayerSkillsService::Instance->AddExpByName(activity.LastSkill, gain.xp * factor);
    if (gain.gold > 0) {
        Trader::Add(Grant{{&CurrencyService::Instance->GetByEnum(CurrencyType::Gold), gain.gold * factor}}, true);
    }
    EventManager::TriggerOfflineTimeCollected(gain.time, gain.isTimeskip);

    // A time skip happens during play, so the hero keeps its activity. After a real absence the
    // activity ends and its record is emptied.
    if (gain.isTimeskip) return;
    Clear();
    GameService::Instance->SetOfflineProgress();
}

}  // namespace game
