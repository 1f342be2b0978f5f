#include "foundation/save/account_models.h"

#include "foundation/save/record_fields.h"

namespace game {

void InventoryModel::Describe(engine::Fields& f) {
    f("stash", stash);
    f("stashSlotsOpened", stashSlotsOpened);
}

void CurrencyModel::Describe(engine::Fields& f) {
    Records(f, "Currencies", Currencies);
    f("cards", cards);
    f("tpTickets", tpTickets);
    f("failstacks", failstacks);
    f("vendorBoughtItemsList", vendorBoughtItemsList);
    f("dailyGemCardDuration", dailyGemCardDuration);
}

void MetaModel::Describe(engine::Fields& f) {
    OmitEmpty(f, "playFabId", playFabId);
    f("lastUpdated", lastUpdated);
    f("dateCreatedUtc", dateCreatedUtc);
    f("version", version);
    f("timeCheater", timeCheater);
    f("lastReset", lastReset);
    f("lastTicket", lastTicket);
}

void AnniversaryEventData::Describe(engine::Fields& f) {
    f("phase", phase);
    f("phaseState", phaseState);
}

void EasterEventData::Describe(engine::Fields& f) {
    f("isFirstDay", isFirstDay);
}

void SummerEventData::Describe(engine::Fields& f) {
    f("todayKills", todayKills);
    f("todayReplicaKills", todayReplicaKills);
    f("timeFromLastSpawn", timeFromLastSpawn);
}

void EventsModel::Describe(engine::Fields& f) {
    f("sentEvents", sentEvents);
    f("eventLootedToday", eventLootedToday);
    f("ticketsBoughtToday", ticketsBoughtToday);
    f("anniversaryEventData", anniversaryEventData);
    f("easterEventData", easterEventData);
    f("octoberEventData", octoberEventData);
    f("harvestEventData", harvestEventData);
    f("summerEventData", summerEventData);
}

void RerolledStat::Describe(engine::Fields& f) {
    f("StatIndex", StatIndex);
    OmitEmpty(f, "_statGuid", statGuid);
}

void TimedPerkState::Describe(engine::Fields& f) {
    OmitEmpty(f, "perkId", perkId);
    f("uses", uses);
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

void PetSaveData::Describe(engine::Fields& f) {
    OmitEmpty(f, "petName", petName);
    f("level", level);
    f("currentXp", currentXp);
    f("tier", tier);
    f("tierXp", tierXp);
    OmitEmpty(f, "skinGuid", skinGuid);
    f("locked", locked);
    f("characterId", characterId);
    f("petSlot", petSlot);
    f("isUnlocked", isUnlocked);
    f("RerolledStat", RerolledStat);
    Records(f, "timedPerks", timedPerks);
}

void PetsModel::RemovePetBySO(std::string_view petName) {
    const auto rank = [&](const auto& pet) { return std::tuple(pet->petName != petName, pet->level, pet->currentXp); };
    const auto least = std::ranges::min_element(petSaveData, {}, rank);
    if (least != petSaveData.end() && (*least)->petName == petName) petSaveData.erase(least);
}

void PetsModel::Describe(engine::Fields& f) {
    f("PetsBoughtSlots", PetsBoughtSlots);
    Records(f, "petSaveData", petSaveData);
    f("lastPetEggUtc", lastPetEggUtc);
    f("unlockedSkinGuids", unlockedSkinGuids);
}

void AchievementSaveData::Describe(engine::Fields& f) {
    f("currentTier", currentTier);
    f("claimedTiers", claimedTiers);
    f("ConditionProgress", ConditionProgress);
}

void AchievementsModel::Describe(engine::Fields& f) {
    f("AchievementStates", AchievementStates);
    f("ActiveDailyQuests", ActiveDailyQuests);
    f("CompletedDailyQuests", CompletedDailyQuests);
}

void FlagsModel::Describe(engine::Fields& f) {
    f("discordBaitedGems", discordBaitedGems);
    f("rewards7duration", rewards7duration);
    f("rewards7claimed", rewards7claimed);
    f("playerAskedForReview", playerAskedForReview);
    f("dailyGemCardClaimed", dailyGemCardClaimed);
    f("registrationGemsReceived", registrationGemsReceived);
    f("offersReceived", offersReceived);
}

void Talent::Describe(engine::Fields& f) {
    f("Level", Level);
    OmitEmpty(f, "_talentSystemGuid", talentSystemGuid);
}

void InfinityTowerData::Describe(engine::Fields& f) {
    f("currentLevel", currentLevel);
    OmitEmpty(f, "talents", talents);
    f("currency", currency);
}

void TowerData::Describe(engine::Fields& f) {
    f("lastCompletedFloor", lastCompletedFloor);
    f("entranceTickets", entranceTickets);
    f("essence", essence);
}

void SavedProcess::Describe(engine::Fields& f) {
    f("startTime", startTime);
}

void SavedQueue::Describe(engine::Fields& f) {
    OmitEmpty(f, "recipeGuid", recipeGuid);
    f("activeProcess", activeProcess);
    f("queuedProcessesCount", queuedProcessesCount);
}

void SavedQueueCollection::Describe(engine::Fields& f) {
    OmitEmpty(f, "processorId", processorId);
    f("productionQueues", productionQueues);
}

void SavedSmeltery::Describe(engine::Fields& f) {
    f("outputCount", outputCount);
}

void ProcessingData::Describe(engine::Fields& f) {
    f("queuesCollections", queuesCollections);
    f("savedSmeltery", savedSmeltery);
}

void ProgressProfileModel::Describe(engine::Fields& f) {
    f("thisDayActivity", thisDayActivity);
    f("thisDayClaimedRewards", thisDayClaimedRewards);
    f("lastAccountOfflineUpdated", lastAccountOfflineUpdated);
    f("Enhancements", Enhancements);
}

void PurchasesModel::Describe(engine::Fields& f) {
    f("RiVavorHunterDiscount", RiVavorHunterDiscount);
    f("MtxIds", MtxIds);
    f("purchasedBundles", purchasedBundles);
}

void BonfireBurnerData::Describe(engine::Fields& f) {
    f("rate", rate);
    f("fuel", fuel);
}

void BonfireData::Describe(engine::Fields& f) {
    f("burner", burner);
    f("lit", lit);
}

void SettingsModel::Describe(engine::Fields& f) {
    f("mutedFx", mutedFx);
    f("mutedSound", mutedSound);
    f("tapControls", tapControls);
    f("fps60", fps60);
    f("hiddenOtherPlayers", hiddenOtherPlayers);
}

}  // namespace game
