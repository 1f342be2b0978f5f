#include "foundation/save/account_models.h"

#include <unordered_set>

#include "foundation/save/record_fields.h"

namespace game {

void InventoryModel::Describe(engine::Fields& fields) {
    Needed(fields, "stash", stash);
    DropEmptyTail(fields, stash);
    CompactPastSlots(fields, stash, MostSlots);
    CountField(fields, "stashSlotsOpened", stashSlotsOpened);
}

void CurrencyModel::Describe(engine::Fields& fields) {
    Records(fields, "Currencies", Currencies);
    KnownKindsOnly(fields, Currencies, &CurrencyData::name, "The account's Currencies");
    OneOfEach(fields, Currencies, &CurrencyData::name, "The account's Currencies", &CurrencyData::Absorb);
    Needed(fields, "cards", cards);
    for (auto& [card, count] : cards) NotBelowZero(fields, "cards." + card, count);
    fields("tpTickets", tpTickets);
    if (tpTickets) NotBelowZero(fields, "tpTickets", *tpTickets);
    CountField(fields, "failstacks", failstacks);
    fields("vendorBoughtItemsList", vendorBoughtItemsList);
    for (auto& [vendor, items] : vendorBoughtItemsList) {
        for (auto& [item, count] : items)
            NotBelowZero(fields, fmt::format("vendorBoughtItemsList.{}.{}", vendor, item), count);
    }
    // Every load sets the days left of the daily gem card, which a player pays for; without them the card would end.
    Needed(fields, "dailyGemCardDuration", dailyGemCardDuration);
    if (dailyGemCardDuration) NotBelowZero(fields, "dailyGemCardDuration", *dailyGemCardDuration);
}

void MetaModel::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "playFabId", playFabId);
    fields("lastUpdated", lastUpdated);
    fields("dateCreatedUtc", dateCreatedUtc);
    fields("version", version);
    fields("timeCheater", timeCheater);
    fields("lastReset", lastReset);
    fields("lastTicket", lastTicket);
}

void AnniversaryEventData::Describe(engine::Fields& fields) {
    CountField(fields, "phase", phase);
    CountField(fields, "phaseState", phaseState);
}

void EasterEventData::Describe(engine::Fields& fields) {
    fields("isFirstDay", isFirstDay);
}

void SummerEventData::Describe(engine::Fields& fields) {
    CountField(fields, "todayKills", todayKills);
    CountField(fields, "todayReplicaKills", todayReplicaKills);
    CountField(fields, "timeFromLastSpawn", timeFromLastSpawn);
}

void EventsModel::Describe(engine::Fields& fields) {
    fields("sentEvents", sentEvents);
    CountField(fields, "eventLootedToday", eventLootedToday);
    CountField(fields, "ticketsBoughtToday", ticketsBoughtToday);
    fields("anniversaryEventData", anniversaryEventData);
    fields("easterEventData", easterEventData);
    fields("octoberEventData", octoberEventData);
    // Every load marks here that the first event tickets were given; without it the next would give them anew, over
    // the tickets that the player holds.
    Needed(fields, "harvestEventData", harvestEventData);
    fields("summerEventData", summerEventData);
}

void RerolledStat::Describe(engine::Fields& fields) {
    fields("StatIndex", StatIndex);
    // The place of the stat replaced among the pet's own, from 0: one before them would replace none, and the reroll
    // paid for would be lost.
    PlayedWithin(fields, "StatIndex", StatIndex, 0);
    OmitEmpty(fields, "_statGuid", statGuid);
}

void TimedPerkState::Describe(engine::Fields& fields) {
    // A perk is applied by its id.
    NeededText(fields, "perkId", perkId);
    CountField(fields, "uses", uses);
}

std::shared_ptr<PetSaveData> PetSaveData::ForNewPet(std::string petName, int tier, std::string skinGuid) {
    auto pet = std::make_shared<PetSaveData>();
    pet->petName = std::move(petName);
    pet->level = 1;
    pet->tier = tier;
    pet->skinGuid = std::move(skinGuid);
    pet->characterId = pet->petSlot = -1;
    return pet;
}

void PetSaveData::Describe(engine::Fields& fields) {
    // A pet is made from its definition and saved under its name.
    NeededText(fields, "petName", petName);
    CountField(fields, "level", level);
    CountField(fields, "currentXp", currentXp);
    CountField(fields, "tier", tier);
    CountField(fields, "tierXp", tierXp);
    OmitEmpty(fields, "skinGuid", skinGuid);
    fields("locked", locked);
    // -1 for none.
    BoundedField(fields, "characterId", characterId, -1);
    BoundedField(fields, "petSlot", petSlot, -1);
    fields("isUnlocked", isUnlocked);
    fields("RerolledStat", RerolledStat);
    // Read from a save before the first release, such a reroll replaces no stat, and it is written as none.
    if (fields.IsReading() && RerolledStat && RerolledStat->StatIndex < 0) RerolledStat.reset();
    Records(fields, "timedPerks", timedPerks);
}

void PetsModel::RemovePetBySO(std::string_view petName) {
    const auto rank = [&](const auto& pet) { return std::tuple(pet->petName != petName, pet->level, pet->currentXp); };
    const auto least = std::ranges::min_element(petSaveData, {}, rank);
    if (least != petSaveData.end() && (*least)->petName == petName) petSaveData.erase(least);
}

void PetsModel::Describe(engine::Fields& fields) {
    BoundedField(fields, "PetsBoughtSlots", PetsBoughtSlots, 0, MostBoughtSlots);
    Records(fields, "petSaveData", petSaveData);
    if (fields.IsReading()) {
        // A pet is made from its definition and saved under its name; a nameless one is nothing that play could show.
        const auto nameless = std::erase_if(petSaveData, [](const auto& pet) { return pet->petName.empty(); });
        if (nameless > 0)
            engine::Log::Warning(fmt::format("petSaveData held {} pets without a name; they are left out", nameless));
    }
    fields("lastPetEggUtc", lastPetEggUtc);
    fields("unlockedSkinGuids", unlockedSkinGuids);
}

void AchievementSaveData::Describe(engine::Fields& fields) {
    CountField(fields, "currentTier", currentTier);
    fields("claimedTiers", claimedTiers);
    // Looked up, not counted, since a damaged file may hold thousands.
    std::unordered_set<int> claimed;
    for (std::size_t i = 0; i < claimedTiers.size(); ++i) {
        NotBelowZero(fields, fmt::format("claimedTiers.{}", i), claimedTiers[i]);
        // A tier is claimed once; a repeated one would be a tier claimed again.
        if (IsComplete(fields))
            fields.Check(claimed.insert(claimedTiers[i]).second,
                         fmt::format("claimedTiers: the tier {} is claimed twice", claimedTiers[i]));
    }
    fields("ConditionProgress", ConditionProgress);
    for (auto& [condition, progress] : ConditionProgress)
        NotBelowZero(fields, "ConditionProgress." + condition, progress);
}

void AchievementsModel::Describe(engine::Fields& fields) {
    Needed(fields, "AchievementStates", AchievementStates);
    QuestProgress(fields, "ActiveDailyQuests", ActiveDailyQuests);
    fields("CompletedDailyQuests", CompletedDailyQuests);
}

void FlagsModel::Describe(engine::Fields& fields) {
    fields("discordBaitedGems", discordBaitedGems);
    fields("rewards7duration", rewards7duration);
    if (rewards7duration) NotBelowZero(fields, "rewards7duration", *rewards7duration);
    fields("rewards7claimed", rewards7claimed);
    fields("playerAskedForReview", playerAskedForReview);
    fields("dailyGemCardClaimed", dailyGemCardClaimed);
    fields("registrationGemsReceived", registrationGemsReceived);
    fields("offersReceived", offersReceived);
}

void Talent::Describe(engine::Fields& fields) {
    CountField(fields, "Level", Level);
    OmitEmpty(fields, "_talentSystemGuid", talentSystemGuid);
}

void InfinityTowerData::Describe(engine::Fields& fields) {
    CountField(fields, "currentLevel", currentLevel);
    OmitEmpty(fields, "talents", talents);
    CountField(fields, "currency", currency);
}

void TowerData::Describe(engine::Fields& fields) {
    CountField(fields, "lastCompletedFloor", lastCompletedFloor);
    // Far above any tower, and far below where counting on from it would overflow: bounding it loses nothing.
    if (fields.IsReading()) lastCompletedFloor = std::min(lastCompletedFloor, 1'000'000);
    CountField(fields, "entranceTickets", entranceTickets);
    CountField(fields, "essence", essence);
}

void SavedProcess::Describe(engine::Fields& fields) {
    fields("startTime", startTime);
}

void SavedQueue::Describe(engine::Fields& fields) {
    // Queues and their processors are saved by their ids, which a queue without would lose.
    NeededText(fields, "recipeGuid", recipeGuid);
    // Every queue that is saved runs; one without its process would be dropped.
    Needed(fields, "activeProcess", activeProcess);
    CountField(fields, "queuedProcessesCount", queuedProcessesCount);
    // A queue is saved only while it runs a process, and one of none would be dropped with the ore paid for it.
    PlayedWithin(fields, "queuedProcessesCount", queuedProcessesCount, 1);
}

void SavedQueueCollection::Describe(engine::Fields& fields) {
    NeededText(fields, "processorId", processorId);
    fields("productionQueues", productionQueues);
}

void SavedSmeltery::Describe(engine::Fields& fields) {
    fields("outputCount", outputCount);
    for (auto& [output, count] : outputCount) NotBelowZero(fields, "outputCount." + output, count);
}

void ProcessingData::Describe(engine::Fields& fields) {
    Needed(fields, "queuesCollections", queuesCollections);
    fields("savedSmeltery", savedSmeltery);
}

void ProgressProfileModel::Describe(engine::Fields& fields) {
    CountField(fields, "thisDayActivity", thisDayActivity);
    CountField(fields, "thisDayClaimedRewards", thisDayClaimedRewards);
    fields("lastAccountOfflineUpdated", lastAccountOfflineUpdated);
    Needed(fields, "Enhancements", Enhancements);
    for (auto& [enhancement, level] : Enhancements) NotBelowZero(fields, "Enhancements." + enhancement, level);
}

void PurchasesModel::Describe(engine::Fields& fields) {
    CountField(fields, "RiVavorHunterDiscount", RiVavorHunterDiscount);
    Needed(fields, "MtxIds", MtxIds);
    Needed(fields, "purchasedBundles", purchasedBundles);
}

void BonfireBurnerData::Describe(engine::Fields& fields) {
    CountField(fields, "rate", rate);
    CountField(fields, "fuel", fuel);
}

void BonfireData::Describe(engine::Fields& fields) {
    Needed(fields, "burner", burner);
    fields("lit", lit);
}

void SettingsModel::Describe(engine::Fields& fields) {
    fields("mutedFx", mutedFx);
    fields("mutedSound", mutedSound);
    fields("tapControls", tapControls);
    fields("fps60", fps60);
    fields("hiddenOtherPlayers", hiddenOtherPlayers);
}

}  // namespace game
