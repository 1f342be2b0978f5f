#pragma once

#include "foundation/save/hero_model.h"

// The records that all heroes of an account share. They follow the rules given in hero_model.h.
namespace game {

struct InventoryModel {
    ItemSlots stash;
    int stashSlotsOpened = 0;

    void Describe(engine::Fields& fields);
};

struct CurrencyModel {
    std::vector<std::shared_ptr<CurrencyData>> Currencies;
    engine::OrderedMap<std::string, float> cards;
    std::optional<int> tpTickets;
    int failstacks = 0;
    /// Units bought today, by vendor and item.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, int>> vendorBoughtItemsList;
    std::optional<int> dailyGemCardDuration;

    void Describe(engine::Fields& fields);
};

struct MetaModel {
    /// The backend account's id.
    std::string playFabId;
    std::int64_t lastUpdated = 0;
    std::optional<std::int64_t> dateCreatedUtc;
    /// Of the app that wrote the save.
    std::string version;
    bool timeCheater = false;
    /// Despite its name, the daily reset that is still to come.
    std::optional<std::int64_t> lastReset;
    std::optional<std::int64_t> lastTicket;

    void Describe(engine::Fields& fields);
};

struct AnniversaryEventData {
    int phase = 0;
    int phaseState = 0;

    void Describe(engine::Fields& fields);
};

struct EasterEventData {
    bool isFirstDay = true;

    void Describe(engine::Fields& fields);
};

struct SummerEventData {
    int todayKills = 0;
    int todayReplicaKills = 0;
    float timeFromLastSpawn = 0;

    void Describe(engine::Fields& fields);
};

struct EventsModel {
    std::vector<std::string> sentEvents;
    int eventLootedToday = 0;
    int ticketsBoughtToday = 0;
    std::optional<AnniversaryEventData> anniversaryEventData;
    std::optional<EasterEventData> easterEventData, octoberEventData, harvestEventData;
    std::optional<SummerEventData> summerEventData;

    void Describe(engine::Fields& fields);
};

/// The one stat of a pet that a reroll has replaced.
struct RerolledStat {
    int StatIndex = 0;
    /// Of the new stat's asset.
    std::string statGuid;

    void Describe(engine::Fields& fields);
};

struct TimedPerkState {
    std::string perkId;
    int uses = 0;

    void Describe(engine::Fields& fields);
};

struct PetSaveData {
    std::string petName;
    int level = 0;
    float currentXp = 0;
    int tier = 0;
    float tierXp = 0;
    std::string skinGuid;
    bool locked = true;
    /// The hero that the pet follows.
    int characterId = 0;
    int petSlot = 0;
    bool isUnlocked = true;
    std::optional<game::RerolledStat> RerolledStat;
    std::vector<std::shared_ptr<TimedPerkState>> timedPerks;

    /// A pet just gained: level 1, following nobody.
    static std::shared_ptr<PetSaveData> ForNewPet(std::string petName, int tier, std::string skinGuid);
    void Describe(engine::Fields& fields);
};

struct PetsModel {
    /// Slots bought beyond these are neither counted nor sold.
    static constexpr int MostBoughtSlots = 1000;

    int PetsBoughtSlots = 0;
    std::vector<std::shared_ptr<PetSaveData>> petSaveData;
    std::int64_t lastPetEggUtc = 0;
    std::vector<std::string> unlockedSkinGuids;

    /// Removes the least advanced pet of that definition's name, if there is one.
    void RemovePetBySO(std::string_view petName);
    void Describe(engine::Fields& fields);
};

struct AchievementSaveData {
    int currentTier = 0;
    std::vector<int> claimedTiers;
    engine::OrderedMap<std::string, float> ConditionProgress;

    void Describe(engine::Fields& fields);
};

struct AchievementsModel {
    engine::OrderedMap<std::string, AchievementSaveData> AchievementStates;
    engine::OrderedMap<std::string, std::string> ActiveDailyQuests;
    std::vector<std::string> CompletedDailyQuests;

    void Describe(engine::Fields& fields);
};

struct FlagsModel {
    bool discordBaitedGems = false;
    /// Days of login rewards left.
    std::optional<int> rewards7duration = 7;
    bool rewards7claimed = false;
    bool playerAskedForReview = false;
    bool dailyGemCardClaimed = false;
    bool registrationGemsReceived = false;
    std::vector<std::string> offersReceived;

    void Describe(engine::Fields& fields);
};

/// A talent as old saves knew it.
struct Talent {
    int Level = 0;
    std::string talentSystemGuid;

    void Describe(engine::Fields& fields);
};

/// An earlier tower's record, carried for old saves.
struct InfinityTowerData {
    int currentLevel = 0;
    std::vector<Talent> talents;
    int currency = 0;

    void Describe(engine::Fields& fields);
};

struct TowerData {
    int lastCompletedFloor = 0;
    int entranceTickets = 10;
    float essence = 0;

    void Describe(engine::Fields& fields);
};

struct SavedProcess {
    std::int64_t startTime = 0;

    void Describe(engine::Fields& fields);
};

struct SavedQueue {
    std::string recipeGuid;
    std::optional<SavedProcess> activeProcess;
    int queuedProcessesCount = 0;

    void Describe(engine::Fields& fields);
};

struct SavedQueueCollection {
    std::string processorId;
    std::vector<SavedQueue> productionQueues;

    void Describe(engine::Fields& fields);
};

struct SavedSmeltery {
    engine::OrderedMap<std::string, int> outputCount;

    void Describe(engine::Fields& fields);
};

struct ProcessingData {
    std::vector<SavedQueueCollection> queuesCollections;
    SavedSmeltery savedSmeltery;

    void Describe(engine::Fields& fields);
};

struct ProgressProfileModel {
    int thisDayActivity = 0;
    int thisDayClaimedRewards = 0;
    std::int64_t lastAccountOfflineUpdated = 0;
    engine::OrderedMap<std::string, int> Enhancements;

    void Describe(engine::Fields& fields);
};

struct PurchasesModel {
    float RiVavorHunterDiscount = 0;
    std::vector<std::string> MtxIds;
    std::vector<std::string> purchasedBundles;

    void Describe(engine::Fields& fields);
};

struct BonfireBurnerData {
    float rate = 0;
    float fuel = 0;

    void Describe(engine::Fields& fields);
};

struct BonfireData {
    BonfireBurnerData burner;
    bool lit = false;

    void Describe(engine::Fields& fields);
};

struct SettingsModel {
    bool mutedFx = false;
    /// Mutes the music.
    bool mutedSound = false;
    bool tapControls = false;
    bool fps60 = false;
    bool hiddenOtherPlayers = false;

    void Describe(engine::Fields& fields);
};

}  // namespace game
