#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"
#include "support/sandbox.h"

namespace game {

inline PlayerDataStorageService& Storage() {
    return *PlayerDataStorageService::Instance;
}

/// What "data.sav" holds now, or null. Needs a running game, for the items.
inline std::shared_ptr<PlayerDataModel> SavedIn(const std::string& folder) {
    return DataFileHandlerService(folder).Load("data.sav");
}

/// Lays a save written by hand over one that holds every record that the game always writes, as a played save must:
/// each hero has every record, and the selected one also each skill with its points, each slot and a bag; the stash has
/// its slots; the account has its event tickets with the mark that they were given, and the days of its gem card.
inline std::string AsPlayed(std::string_view save) {
    const auto overlay = [](const auto& self, engine::Json& under, const engine::Json& over) -> void {
        if (!under.IsObject() || !over.IsObject()) {
            under = over;
            return;
        }
        for (const auto& [key, value] : over.Members()) {
            engine::Json* below = under.Find(key);
            if (below && key == "Heroes" && value.IsArray() && below->IsArray() && !below->Items().empty()) {
                const engine::Json hero = below->Items()[0];
                below->Items().assign(value.Items().size(), hero);
                for (std::size_t i = 0; i < value.Items().size(); ++i) self(self, below->Items()[i], value.Items()[i]);
            } else if (below && key == "Currencies" && value.IsArray() && below->IsArray()) {
                engine::Json records = value;
                for (const engine::Json& record : below->Items()) {
                    const auto same = [&](const engine::Json& other) { return other["name"] == record["name"]; };
                    if (std::ranges::none_of(records.Items(), same)) records.Push(record);
                }
                *below = std::move(records);
            } else if (below) {
                self(self, *below, value);
            } else {
                under.Set(key, value);
            }
        }
    };
    PlayerDataModel complete;
    HeroModel& hero = complete.Heroes.CurrentHero();
    for (const SkillName skill : engine::EnumValues<SkillName>()) hero.GetSkillModel(skill);
    for (const CurrencyType points :
         {CurrencyType::TalentPoint, CurrencyType::MiningPoint, CurrencyType::WoodcuttingPoint})
        hero.Currencies.push_back(std::make_shared<CurrencyData>(CurrencyData{.name = points}));
    for (const EquipmentType slot : engine::EnumValues<EquipmentType>()) hero.equipment[slot] = nullptr;
    hero.inventory.resize(1);
    complete.InventoryProfile.stash.resize(1);
    complete.Currency.Currencies.push_back(
        std::make_shared<CurrencyData>(CurrencyData{.name = CurrencyType::EventTicket}));
    complete.Events.harvestEventData = EasterEventData{.isFirstDay = false};
    complete.Currency.dailyGemCardDuration = 0;
    engine::Json played = engine::Json::Parse(complete.ToJson());
    overlay(overlay, played, engine::Json::Parse(save));
    return played.Dump();
}

inline playtest::Options InFolder(const support::TemporaryFolder& folder) {
    playtest::Options options;
    options.dataFolder = folder.Path();
    return options;
}

}  // namespace game
