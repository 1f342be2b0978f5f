#include "foundation/save/account_models.h"

#include "foundation/save/record_fields.h"

namespace game {

void InventoryModel::Describe(engine::Fields& fields) {
    Needed(fields, "stash", stash);
    DropEmptyTail(fields, stash);
    CompactPastSlots(fields, stash, MostSlots);
    Needed(fields, "stashSlotsOpened", stashSlotsOpened);
    NotBelowZero(fields, stashSlotsOpened);
}

void CurrencyModel::Describe(engine::Fields& fields) {
    Records(fields, "Currencies", Currencies, true);
    KnownKindsOnly(fields, Currencies, &CurrencyData::name, "The account's Currencies");
    OneOfEach(fields, Currencies, &CurrencyData::name, "The account's Currencies", &CurrencyData::Absorb);
    Needed(fields, "cards", cards);
    fields("tpTickets", tpTickets);
    Needed(fields, "failstacks", failstacks);
    fields("vendorBoughtItemsList", vendorBoughtItemsList);
    fields("dailyGemCardDuration", dailyGemCardDuration);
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
    fields("phase", phase);
    fields("phaseState", phaseState);
}

void EasterEventData::Describe(engine::Fields& fields) {
    fields("isFirstDay", isFirstDay);
}

void SummerEventData::Describe(engine::Fields& fields) {
    fields("todayKills", todayKills);
    fields("todayReplicaKills", todayReplicaKills);
    fields("timeFromLastSpawn", timeFromLastSpawn);
}

void EventsModel::Describe(engine::Fields& fields) {
    fields("sentEvents", sentEvents);
    fields("eventLootedToday", eventLootedToday);
    fields("ticketsBoughtToday", ticketsBoughtToday);
    fields("anniversaryEventData", anniversaryEventData);
    fields("easterEventData", easterEventData);
    fields("octoberEventData", octoberEventData);
    fields("harvestEventData", harvestEventData);
    fields("summerEventData", summerEventData);
}

void RerolledStat::Describe(engine::Fields& fields) {
    fields("StatIndex", StatIndex);
    OmitEmpty(fields, "_statGuid", statGuid);
}

void TimedPerkState::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "perkId", perkId);
    fields("uses", uses);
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
    OmitEmpty(fields, "petName", petName);
    fields("level", level);
    fields("currentXp", currentXp);
    fields("tier", tier);
    fields("tierXp", tierXp);
    OmitEmpty(fields, "skinGuid", skinGuid);
    fields("locked", locked);
    fields("characterId", characterId);
    fields("petSlot", petSlot);
    fields("isUnlocked", isUnlocked);
    fields("RerolledStat", RerolledStat);
    Records(fields, "timedPerks", timedPerks);
}

void PetsModel::RemovePetBySO(std::string_view petName) {
    const auto rank = [&](const auto& pet) { return std::tuple(pet->petName != petName, pet->level, pet->currentXp); };
    const auto least = std::ranges::min_element(petSaveData, {}, rank);
    if (least != petSaveData.end() && (*least)->petName == petName) petSaveData.erase(least);
}

void PetsModel::Describe(engine::Fields& fields) {
    Needed(fields, "PetsBoughtSlots", PetsBoughtSlots);
    NotBelowZero(fields, PetsBoughtSlots);
    Records(fields, "petSaveData", petSaveData, true);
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
    fields("currentTier", currentTier);
    fields("claimedTiers", claimedTiers);
    fields("ConditionProgress", ConditionProgress);
}

void AchievementsModel::Describe(engine::Fields& fields) {
    Needed(fields, "AchievementStates", AchievementStates);
    fields("ActiveDailyQuests", ActiveDailyQuests);
    fields("CompletedDailyQuests", CompletedDailyQuests);
}

void FlagsModel::Describe(engine::Fields& fields) {
    fields("discordBaitedGems", discordBaitedGems);
    fields("rewards7duration", rewards7duration);
    fields("rewards7claimed", rewards7claimed);
    fields("playerAskedForReview", playerAskedForReview);
    fields("dailyGemCardClaimed", dailyGemCardClaimed);
    fields("registrationGemsReceived", registrationGemsReceived);
    fields("offersReceived", offersReceived);
}

void Talent::Describe(engine::Fields& fields) {
    fields("Level", Level);
    OmitEmpty(fields, "_talentSystemGuid", talentSystemGuid);
}

void InfinityTowerData::Describe(engine::Fields& fields) {
    fields("currentLevel", currentLevel);
    OmitEmpty(fields, "talents", talents);
    fields("currency", currency);
}

void TowerData::Describe(engine::Fields& fields) {
    Needed(fields, "lastCompletedFloor", lastCompletedFloor);
    // Far above any tower, and far below where counting on from it would overflow.
    if (fields.IsReading()) lastCompletedFloor = std::clamp(lastCompletedFloor, 0, 1'000'000);
    Needed(fields, "entranceTickets", entranceTickets);
    Needed(fields, "essence", essence);
}

void SavedProcess::Describe(engine::Fields& fields) {
    fields("startTime", startTime);
}

void SavedQueue::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "recipeGuid", recipeGuid);
    fields("activeProcess", activeProcess);
    fields("queuedProcessesCount", queuedProcessesCount);
}

void SavedQueueCollection::Describe(engine::Fields& fields) {
    OmitEmpty(fields, "processorId", processorId);
    fields("productionQueues", productionQueues);
}

void SavedSmeltery::Describe(engine::Fields& fields) {
    fields("outputCount", outputCount);
}

void ProcessingData::Describe(engine::Fields& fields) {
    Needed(fields, "queuesCollections", queuesCollections);
    fields("savedSmeltery", savedSmeltery);
}

void ProgressProfileModel::Describe(engine::Fields& fields) {
    fields("thisDayActivity", thisDayActivity);
    fields("thisDayClaimedRewards", thisDayClaimedRewards);
    fields("lastAccountOfflineUpdated", lastAccountOfflineUpdated);
    Needed(fields, "Enhancements", Enhancements);
}

void PurchasesModel::Describe(engine::Fields& fields) {
    fields("RiVavorHunterDiscount", RiVavorHunterDiscount);
    Needed(fields, "MtxIds", MtxIds);
    Needed(fields, "purchasedBundles", purchasedBundles);
}

void BonfireBurnerData::Describe(engine::Fields& fields) {
    fields("rate", rate);
    Needed(fields, "fuel", fuel);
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
