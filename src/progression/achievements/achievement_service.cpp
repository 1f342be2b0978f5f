/*
 * Moves each achievement's record through its tiers. A load binds a tracker to the current tier of
 * each achievement, and an update of that tier's condition leads to `CheckCompletion`, which
 * brings the current tier and the screen up to date but claims nothing. `TryClaimReward` marks a
 * tier as claimed, grants its rewards and moves the tracking on. Trackers hold references to the
 * records of the loaded save, so they are all replaced when another save takes its place.
 */
#include "progression/achievements/achievement_service.h"

#include <fmt/core.h>

#include <unordered_set>

#include "economy/trading/trader.h"
#include "engine/core/log.h"
#include "foundation/save/player_data_storage_service.h"
#include "ports/achievements_screen.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_condition.h"
#include "progression/achievements/condition_tracker.h"
#include "progression/contains.h"

namespace game {

namespace {

/// The number of tiers when there is none.
int FirstUnclaimedTier(const Achievement& achievement, const AchievementSaveData& state, int from = 0) {
    // With tiers 0 and 2 of three claimed, a search from 0 stops at 1, while one from 2 runs on to
    // 3, the number of tiers.
    int tier = from;
    while (tier < achievement.TierCount() && Contains(state.claimedTiers, tier)) ++tier;
    return tier;
}

}  // namespace

AchievementService::AchievementService(PlayerDataStorageService& storage, const AchievementConfig& config)
    : _storage(storage), _config(config) {
    storage.Loaded.Subscribe(this, &AchievementService::Loaded);
}

AchievementService::~AchievementService() = default;

const std::vector<Achievement*>& AchievementService::GetAchievements() const {
    return _config.allAchievements;
}

AchievementSaveData* AchievementService::GetSaveData(const std::string& id) const {
    // The pointer only tells that a load has been announced; the record itself comes from the
    // storage's present model.
    return _loadedModel ? _storage.Model().Achievement.AchievementStates.Find(id) : nullptr;
}

int AchievementService::GetUnlockedTier(const Achievement& achievement) const {
    const AchievementSaveData* state = GetSaveData(achievement.id);
    // A record can be kept for an id that the content does not know, and that gives -1 as well.
    return state && _config.GetAchievementsById(achievement.id) ? state->currentTier : -1;
}

int AchievementService::GetClaimableTierIndex(const std::string& id) const {
    const Achievement* achievement = _config.GetAchievementsById(id);
    const AchievementSaveData* state = GetSaveData(id);
    if (!achievement || !state) return -1;
    const int tier = state->currentTier;
    // The current tier equals the number of tiers once all are claimed, so the range must be
    // checked before `tiers` is indexed below.
    if (tier < 0 || tier >= achievement->TierCount() || Contains(state->claimedTiers, tier)) return -1;
    return achievement->tiers[tier].condition->IsMet(*state) ? tier : -1;
}

bool AchievementService::TryClaimReward(const std::string& id) {
    const int tier = GetClaimableTierIndex(id);
    if (tier < 0) return false;
    Achievement& achievement = *_config.GetAchievementsById(id);
    AchievementSaveData& state = *GetSaveData(id);

    // Marked before the grant, so that a claim of this tier set off by the grant itself finds it
    // taken and pays nothing twice.
    state.claimedTiers.push_back(tier);
    // The reward can move this very condition, and with it the current tier.
    Trader::Add(achievement.tiers[tier].rewards, false);
    state.currentTier = FirstUnclaimedTier(achievement, state, tier + 1);
    // An update during the grant may already have moved the tracking on; subscribing again does no
    // harm, because it first ends the tracker in place.
    SubscribeToTier(achievement, state.currentTier);

    if (IAchievementsScreen* screen = IAchievementsScreen::Instance) {
        screen->UpdateAchievement(achievement, false);
        screen->MarkNotificationDirty();
        screen->MarkReorderDirty();
    }
    return true;
}

void AchievementService::CheckCompletion(const std::string& id) {
    Achievement* achievement = _config.GetAchievementsById(id);
    AchievementSaveData* state = GetSaveData(id);
    if (!achievement || !state) return;

    // The search starts from 0 and not from the stored tier, so a record that disagrees with its
    // claims is brought into line: with 0 and 1 claimed and a current tier of 0, it becomes 2.
    const int tier = FirstUnclaimedTier(*achievement, *state);
    if (tier != state->currentTier) {
        state->currentTier = tier;
        SubscribeToTier(*achievement, tier);
    }
    if (IAchievementsScreen* screen = IAchievementsScreen::Instance) {
        const bool allClaimed = tier == achievement->TierCount();
        screen->UpdateAchievement(*achievement, allClaimed);
        if (!allClaimed) screen->MarkNotificationDirty();
    }
}

void AchievementService::ForgetUnknownAchievements() {
    // A record that no achievement names may be of one that a release renamed or took out, and may come back, so it is
    // kept; but a damaged file could hold millions of them, and no release takes out more than content holds.
    auto& states = _storage.Model().Achievement.AchievementStates;
    // The views point into the ids of the achievements themselves, which outlast this set.
    std::unordered_set<std::string_view> known;
    for (const Achievement* achievement : GetAchievements()) known.insert(achievement->id);
    if (known.empty()) return;  // Content without achievements is no judge of them.
    std::size_t unknown = 0;
    // The test counts as it goes and lets as many unknown records stay as there are known ids:
    // with 3 known and 5 unknown, the first 3 unknown ones stay and 2 are dropped.
    const std::size_t dropped = states.RemoveIf(
        [&](const std::string& id, const auto&) { return !known.contains(id) && ++unknown > known.size(); });
    if (dropped > 0) {
        engine::Log::Warning(fmt::format(
            "AchievementStates held {} records of no known achievement; the first {} are kept, the rest left out",
            unknown, unknown - dropped));
    }
}

void AchievementService::Loaded() {
    // A hero switch announces the same save again; another save has other records, to which the trackers must move.
    if (std::exchange(_loadedModel, &_storage.Model()) == &_storage.Model()) return;
    // The old trackers end before the new records are touched, so that none goes on writing to a
    // record of the earlier save.
    for (auto& [id, tracker] : _activeTrackers) {
        if (tracker) std::exchange(tracker, nullptr)->Unsubscribe();
    }
    ForgetUnknownAchievements();
    for (Achievement* achievement : GetAchievements()) {
        // Indexing creates the record of an achievement that has none, without which
        // `CheckCompletion` would return at once. As a reference, it shows the tier that
        // `CheckCompletion` has settled by the time that it is passed on.
        const AchievementSaveData& state = _storage.Model().Achievement.AchievementStates[achievement->id];
        CheckCompletion(achievement->id);
        // `CheckCompletion` subscribes only when it changes the tier, so this covers the records
        // whose tier was already right.
        SubscribeToTier(*achievement, state.currentTier);
    }
    if (IAchievementsScreen::Instance) IAchievementsScreen::Instance->DrawAchievements();
}

// Past the last tier, this only ends the tracking.
void AchievementService::SubscribeToTier(Achievement& achievement, int tier) {
    std::shared_ptr<ConditionTracker>& tracker = _activeTrackers[achievement.id];
    if (tracker) std::exchange(tracker, nullptr)->Unsubscribe();
    if (tier >= achievement.TierCount()) return;

    AchievementCondition& condition = *achievement.tiers[tier].condition;
    tracker = std::make_shared<ConditionTracker>(condition, *GetSaveData(achievement.id));
    tracker->Subscribe();
    // The tracker is the subscriber here, not the service, so this listener goes when
    // `Unsubscribe` ends the tracker's lifetime.
    condition.OnUpdated.Subscribe(tracker.get(), [this, &achievement] {
        CheckCompletion(achievement.id);
        if (IAchievementsScreen::Instance) IAchievementsScreen::Instance->UpdateAchievement(achievement, true);
    });
}

}  // namespace game
