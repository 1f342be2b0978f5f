#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/items/item.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/assets/resources.h"
#include "foundation/fixtures.h"
#include "progression/achievements/achievement_service.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_service.h"
#include "server/database.h"

namespace game {

namespace {

using engine::Json;

enum class Copy { Local, Cloud };

/// The guid of some item of the content, and of a helmet, taken while a game runs.
std::string AnyItemGuid, HelmetGuid;
/// The pet slots that every account has, taken while a game runs.
int BasePetSlots = 0;

/// A save that reads as JSON of the right kinds, but that no play could have written.
struct Spoiled {
    const char* what;
    Copy copy;
    std::function<void(Json& save)> spoil;
    /// What the log says of a copy that is refused; empty when it is played, bounded.
    const char* refusal;
    /// Runs once the game plays.
    std::function<void()> check = [] {};
    /// What the log must also say.
    const char* logged = "";
};

Json& MainHero(Json& save) {
    return save.Find("Heroes")->Find("Heroes")->Items().at(0);
}

/// The account's copy at the backend, read past the game.
std::string CloudCopyIn(const std::string& dataFolder) {
    server::Database database(dataFolder + "/server", server::Durability::ProcessCrash);
    return database.Text("SELECT value FROM user_data WHERE key = 'PlayerData'").value_or("");
}

void SetCloudCopy(const std::string& dataFolder, const std::string& json) {
    server::Database database(dataFolder + "/server", server::Durability::ProcessCrash);
    ASSERT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {json}), 1);
}

Json& Heroes(Json& save) {
    return *save.Find("Heroes")->Find("Heroes");
}

/// A hero record as the game writes it when the player makes another hero, which has never been played.
Json NewAlternativeHero() {
    HeroModel hero;
    hero.Name = "Wren";
    return engine::ToJson(hero);
}

/// Takes the record of that currency out of the list.
Json TakeOut(Json& currencies, CurrencyType type) {
    auto& records = currencies.Items();
    const auto record = std::ranges::find_if(
        records, [&](const Json& currency) { return currency["name"].AsInt64() == static_cast<int>(type); });
    Json taken = record == records.end() ? Json::Parse(R"({"name": 4, "current": 0, "total": 0})") : *record;
    if (record != records.end()) records.erase(record);
    return taken;
}

std::size_t CountOf(const std::vector<std::shared_ptr<CurrencyData>>& records, CurrencyType type) {
    return static_cast<std::size_t>(std::ranges::count(records, type, &CurrencyData::name));
}

float GoldIn(const PlayerDataModel& save) {
    if (save.Heroes.Heroes.empty()) return -1;
    const auto& currencies = save.Heroes.Heroes[0]->Currencies;
    const auto gold = std::ranges::find(currencies, CurrencyType::Gold, &CurrencyData::name);
    return gold == currencies.end() ? 0 : (*gold)->current;
}

const Spoiled Cases[] = {
    {"no hero", Copy::Local, [](Json& save) { save.Find("Heroes")->Set("Heroes", Json::Parse("[null]")); },
     "a hero's record is null"},
    {"an empty hero list", Copy::Local, [](Json& save) { save.Find("Heroes")->Set("Heroes", Json::Array()); },
     "holds no hero"},
    {"a null hero after the main one", Copy::Local, [](Json& save) { save.Find("Heroes")->Find("Heroes")->Push({}); },
     "a hero's record is null"},
    {"a selected hero past the list", Copy::Local, [](Json& save) { save.Find("Heroes")->Set("LastSelectedHero", 1); },
     "LastSelectedHero names no hero"},
    {"a selected hero below zero", Copy::Local, [](Json& save) { save.Find("Heroes")->Set("LastSelectedHero", -1); },
     "LastSelectedHero names no hero"},
    {"a currency that lost its name ahead of the gold", Copy::Local,
     [](Json& save) {
         auto& currencies = MainHero(save).Find("Currencies")->Items();
         currencies.insert(currencies.begin(), Json::Parse(R"({"nmae": 6, "current": 3, "total": 3})"));
     },
     "Currencies.0.name: is missing"},
    // An older version could write two records of one kind; the empty one ahead would have hidden the real gold.
    {"two records of gold", Copy::Local,
     [](Json& save) {
         auto& currencies = MainHero(save).Find("Currencies")->Items();
         currencies.insert(currencies.begin(), Json::Parse(R"({"name": 0, "current": 0, "total": 0})"));
     },
     "",
     [] {
         const auto& currencies = Storage().CurrentHero().Currencies;
         EXPECT_EQ(std::ranges::count(currencies, CurrencyType::Gold, &CurrencyData::name), 1);
     }},
    {"a skill that lost its name", Copy::Local,
     [](Json& save) { MainHero(save).Find("skillModels")->Items().at(0).Remove("ESkill"); }, "ESkill: is missing"},
    {"no hero at the backend", Copy::Cloud, [](Json& save) { save.Find("Heroes")->Set("Heroes", Json::Array()); },
     "The backend's copy cannot be read"},
    {"a null hero at the backend", Copy::Cloud,
     [](Json& save) { save.Find("Heroes")->Set("Heroes", Json::Parse("[null]")); },
     "The backend's copy cannot be read"},
    {"a nameless currency at the backend", Copy::Cloud,
     [](Json& save) { MainHero(save).Find("Currencies")->Items().at(0).Remove("name"); },
     "The backend's copy cannot be read"},
    // Every hero that the game writes holds its progress, even one that has never been played.
    {"an empty main hero", Copy::Local, [](Json& save) { MainHero(save) = Json::Object(); },
     "Heroes.Heroes.0.Name: is missing"},
    {"a main hero with null progress", Copy::Local, [](Json& save) { MainHero(save).Set("Progress", {}); },
     "Heroes.Heroes.0.Progress: is null"},
    {"a main hero with empty progress", Copy::Local, [](Json& save) { MainHero(save).Set("Progress", Json::Object()); },
     "Progress.scene: is missing"},
    {"an empty hero after the main one", Copy::Local, [](Json& save) { Heroes(save).Push(Json::Object()); },
     "Heroes.Heroes.1.Name: is missing"},
    {"an empty main hero at the backend", Copy::Cloud, [](Json& save) { MainHero(save) = Json::Object(); },
     "The backend's copy cannot be read"},
    // A copy that names no account would pass for another account's, and a new game would take this one's place.
    {"an empty copy at the backend", Copy::Cloud, [](Json& save) { save = Json::Object(); },
     "Meta.playFabId: names no account"},
    {"a copy of no account at the backend", Copy::Cloud, [](Json& save) { save.Find("Meta")->Remove("playFabId"); },
     "Meta.playFabId: names no account"},
    {"a copy of another account at the backend", Copy::Cloud,
     [](Json& save) { save.Find("Meta")->Set("playFabId", "ELSEWHERE"); }, "Meta.playFabId: names another account"},
    // Only a well-formed newer version asks for an update; any other text is damage.
    {"a version with a suffix at the backend", Copy::Cloud,
     [](Json& save) { save.Find("Meta")->Set("version", "1.0.0-beta"); }, "is no version number"},
    {"a version of words at the backend", Copy::Cloud, [](Json& save) { save.Find("Meta")->Set("version", "banana"); },
     "is no version number"},
    {"a version with a part of 20 digits at the backend", Copy::Cloud,
     [](Json& save) { save.Find("Meta")->Set("version", "1.12345678901234567890"); }, "is no version number"},
    {"a very long version at the backend", Copy::Cloud,
     [](Json& save) { save.Find("Meta")->Set("version", std::string(100'000, '9')); }, "is no version number"},
    {"a version of words", Copy::Local, [](Json& save) { save.Find("Meta")->Set("version", "banana"); },
     "is no version number"},
    // Every writer emits these; read as empty, they would be written over the progress within seconds.
    {"no account's currencies", Copy::Local, [](Json& save) { save.Remove("Currency"); }, "Currency: is missing"},
    {"null talents", Copy::Local, [](Json& save) { MainHero(save).Set("Enhancements", {}); }, "Enhancements: is null"},
    {"no hero's currencies at the backend", Copy::Cloud, [](Json& save) { MainHero(save).Remove("Currencies"); },
     "The backend's copy cannot be read"},
    {"no equipment at the backend", Copy::Cloud, [](Json& save) { MainHero(save).Remove("equipment"); },
     "equipment: is missing"},
    {"gold past the largest float", Copy::Local,
     [](Json& save) {
         for (Json& currency : MainHero(save).Find("Currencies")->Items()) {
             if (currency["name"].AsInt64() == 0) currency.Set("current", 1e300);
         }
     },
     "current: the number is out of range"},
    {"no bag", Copy::Local, [](Json& save) { MainHero(save).Remove("inventory"); }, "the selected hero has no bag"},
    // Which of the two entries of a slot was the one worn is anybody's guess; no writer of a played save names one
    // twice.
    {"two helmets, one named by its number", Copy::Local,
     [](Json& save) {
         Json& equipment = *MainHero(save).Find("equipment");
         equipment.Set("Helmet",
                       Json::Object({{"Amount", 1}, {"itemGuid", HelmetGuid}, {"EnhancementLevel", 1}, {"Level", 0}}));
         equipment.Set("0",
                       Json::Object({{"Amount", 1}, {"itemGuid", HelmetGuid}, {"EnhancementLevel", 2}, {"Level", 0}}));
     },
     "equipment: the key \"0\" is repeated"},
    {"a helmet of no item", Copy::Local,
     [](Json& save) {
         MainHero(save)
             .Find("equipment")
             ->Set("Helmet",
                   Json::Object({{"Amount", 1}, {"itemGuid", "gone"}, {"EnhancementLevel", 0}, {"Level", 0}}));
     },
     "", [] {}, "of the gear worn as Helmet; it is left out"},
    // Bounded, a count below nothing would stand for a stack that is lost.
    {"a stack of less than nothing", Copy::Local,
     [](Json& save) {
         MainHero(save).Find("inventory")->Items().at(0) =
             Json::Object({{"Amount", -5}, {"itemGuid", AnyItemGuid}, {"EnhancementLevel", 0}, {"Level", 0}});
     },
     "Amount: -5 is outside what a writer emits"},
    {"another hero just made", Copy::Local, [](Json& save) { Heroes(save).Push(NewAlternativeHero()); }, "",
     [] { EXPECT_EQ(Storage().Model().Heroes.Heroes.size(), 2u); }},
    // Each currency is kept by the hero or by the account; in the other's list its balance would be seen by nobody.
    {"the hero's gold in the account's list", Copy::Local,
     [](Json& save) {
         Json gold = TakeOut(*MainHero(save).Find("Currencies"), CurrencyType::Gold);
         save.Find("Currency")->Find("Currencies")->Push(std::move(gold));
     },
     "",
     [] {
         EXPECT_EQ(CountOf(Storage().CurrentHero().Currencies, CurrencyType::Gold), 1u);
         EXPECT_EQ(CountOf(Storage().Model().Currency.Currencies, CurrencyType::Gold), 0u);
     }},
    {"gems in another hero's list and in the account's", Copy::Local,
     [](Json& save) {
         Json& ofAccount = *save.Find("Currency")->Find("Currencies");
         TakeOut(ofAccount, CurrencyType::Gem);
         ofAccount.Push(Json::Parse(R"({"name": 4, "current": 5, "total": 5})"));
         Json hero = NewAlternativeHero();
         hero.Set("Currencies", Json::Parse(R"([{"name": 4, "current": 7, "total": 7}])"));
         Heroes(save).Push(std::move(hero));
     },
     "",
     [] {
         EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gem), 12);
         EXPECT_EQ(CountOf(Storage().Model().Heroes.Heroes.at(1)->Currencies, CurrencyType::Gem), 0u);
         EXPECT_EQ(CountOf(Storage().Model().Currency.Currencies, CurrencyType::Gem), 1u);
     }},
    {"gems in the hero's list", Copy::Local,
     [](Json& save) {
         TakeOut(*save.Find("Currency")->Find("Currencies"), CurrencyType::Gem);
         MainHero(save).Find("Currencies")->Push(Json::Parse(R"({"name": 4, "current": 7, "total": 7})"));
     },
     "",
     [] {
         EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gem), 7);
         EXPECT_EQ(CountOf(Storage().CurrentHero().Currencies, CurrencyType::Gem), 0u);
     }},
    // Records of kinds that no writer emits, or without what every writer gives them, are damage, however many.
    {"160,000 records of gold and of unknown currencies", Copy::Local,
     [](Json& save) {
         auto& currencies = MainHero(save).Find("Currencies")->Items();
         for (int i = 0; i < 80'000; ++i) {
             currencies.push_back(Json::Parse(R"({"name": 0, "current": 0, "total": 0})"));
             currencies.push_back(Json::Object({{"name", 100 + i}, {"current", 1}, {"total", 1}}));
         }
     },
     "name: 100 names nothing"},
    {"200,000 nameless pets", Copy::Local,
     [](Json& save) {
         auto& pets = save.Find("Pets")->Find("petSaveData")->Items();
         pets.resize(pets.size() + 200'000, Json::Object());
     },
     "petName: is missing"},
    {"5,000 pets of a name no pet has", Copy::Local,
     [](Json& save) {
         auto& pets = save.Find("Pets")->Find("petSaveData")->Items();
         pets.resize(pets.size() + 5'000, Json::Parse(R"({"petName": "Nobody", "level": 1, "currentXp": 0, "tier": 1,
             "tierXp": 0, "locked": false, "characterId": -1, "petSlot": -1, "isUnlocked": true, "timedPerks": []})"));
     },
     "",
     [] {
         const auto& pets = Storage().Model().Pets.petSaveData;
         EXPECT_LE(std::ssize(pets), PetService::Instance->Config().basePetSlots + 1000);
     }},
    // The bound on pets is for damaged files: an account whose every slot counts and holds a pet keeps them all.
    {"as many pets as the most slots allow", Copy::Local,
     [](Json& save) {
         Json& pets = *save.Find("Pets");
         pets.Set("PetsBoughtSlots", PetService::MostBought);
         auto& records = pets.Set("petSaveData", Json::Array()).Items();
         records.resize(BasePetSlots + PetService::MostBought,
                        Json::Parse(R"({"petName": "Beeb", "level": 1, "currentXp": 0, "tier": 1, "tierXp": 0,
                                        "locked": false, "characterId": -1, "petSlot": -1, "isUnlocked": true,
                                        "timedPerks": []})"));
     },
     "",
     [] {
         const auto owned = static_cast<std::size_t>(BasePetSlots + PetService::MostBought);
         EXPECT_EQ(Storage().Model().Pets.petSaveData.size(), owned);
         EXPECT_EQ(PetService::Instance->PlayerPets().size(), owned);
     }},
    {"200,000 records of achievements no content has", Copy::Local,
     [](Json& save) {
         Json& states = *save.Find("Achievement")->Find("AchievementStates");
         const Json state = Json::Parse(R"({"currentTier": 0, "claimedTiers": [], "ConditionProgress": {}})");
         for (int i = 0; i < 200'000; ++i) states.Members().push_back({fmt::format("gone-{}", i), state});
     },
     "",
     [] {
         // Those of achievements that content lacks are kept up to as many as content has, in their order.
         const auto& states = Storage().Model().Achievement.AchievementStates;
         EXPECT_EQ(states.size(), 2 * AchievementService::Instance->GetAchievements().size());
         EXPECT_TRUE(states.Contains("gone-0"));
     }},
    // Play refills health and mana, so bounding them loses nothing.
    {"negative health and mana", Copy::Local,
     [](Json& save) {
         for (const char* key : {"Health", "Mana"}) MainHero(save).Set(key, -50);
     },
     "",
     [] {
         const HeroModel& hero = Storage().CurrentHero();
         EXPECT_GE(hero.Health, 0);
         EXPECT_GE(hero.Mana, 0);
     }},
    {"negative gems", Copy::Local,
     [](Json& save) {
         auto& currencies = save.Find("Currency")->Find("Currencies")->Items();
         std::erase_if(currencies, [](const Json& currency) { return currency["name"].AsInt64() == 4; });
         currencies.push_back(Json::Parse(R"({"name": 4, "current": -9, "total": -9})"));
     },
     "current: -9 is below what paying leaves"},
    {"negative slots", Copy::Local, [](Json& save) { save.Find("InventoryProfile")->Set("stashSlotsOpened", -3); },
     "stashSlotsOpened: -3 is outside what a writer emits"},
    {"two million inventory slots", Copy::Local,
     [](Json& save) {
         auto& slots = MainHero(save).Find("inventory")->Items();
         slots.resize(2'000'000);
         slots[1'999'998] =
             Json::Object({{"Amount", 3}, {"itemGuid", AnyItemGuid}, {"EnhancementLevel", 0}, {"Level", 0}});
     },
     "",
     [] {
         const HeroModel& hero = Storage().CurrentHero();
         EXPECT_LE(hero.inventory.size(), 100u);
         const auto held = [](const auto& stacks) {
             return std::ranges::count_if(stacks, [](const auto& stack) { return stack && stack->Amount == 3; });
         };
         EXPECT_EQ(held(hero.inventory) + held(hero.tempStorage), 1);
     }},
    {"two million slots in another hero's inventory", Copy::Local,
     [](Json& save) {
         Json hero = NewAlternativeHero();
         auto& slots = hero.Set("inventory", Json::Array()).Items();
         slots.resize(2'000'000);
         slots[3] = Json::Object({{"Amount", 2}, {"itemGuid", AnyItemGuid}, {"EnhancementLevel", 0}, {"Level", 0}});
         slots[1'999'998] =
             Json::Object({{"Amount", 3}, {"itemGuid", AnyItemGuid}, {"EnhancementLevel", 0}, {"Level", 0}});
         Heroes(save).Push(std::move(hero));
     },
     "",
     [] {
         const HeroModel& other = *Storage().Model().Heroes.Heroes.at(1);
         EXPECT_LE(other.inventory.size(), static_cast<std::size_t>(MostSlots) + 1);
         ASSERT_GT(other.inventory.size(), 3u);
         ASSERT_TRUE(other.inventory[3]);
         EXPECT_EQ(other.inventory[3]->Amount, 2);
         ASSERT_TRUE(other.inventory.back());
         EXPECT_EQ(other.inventory.back()->Amount, 3);
     }},
};

/// Each spoiled copy of a game with gold in it is played through the real start: the other copy, or the same one
/// bounded, goes on with all of the progress, a refused file is kept, and the log says what was wrong.
TEST(SpoiledSave, IsRefusedOrBoundedAndNoProgressIsLost) {
    for (const Spoiled& spoiled : Cases) {
        SCOPED_TRACE(spoiled.what);
        playtest::Driver game;
        game.Start();
        game.GoTo("1.0");
        CurrencyService::Instance->Add(CurrencyType::Gold, 500, true);
        const float gold = CurrencyService::Instance->Get(CurrencyType::Gold);
        AnyItemGuid = engine::Resources::LoadAll<Item>("Items").at(0)->guid;
        for (const UpgradableItem* gear : engine::Resources::LoadAll<UpgradableItem>("Items")) {
            if (gear->equipmentType == EquipmentType::Helmet) HelmetGuid = gear->guid;
        }
        BasePetSlots = PetService::Instance->Config().basePetSlots;
        game.Quit();
        const std::string file = game.DataFolder() + "/data.sav";

        const bool local = spoiled.copy == Copy::Local;
        Json save = Json::Parse(local ? DataFileHandlerService::UnCrypt(*engine::ReadFile(file))
                                      : CloudCopyIn(game.DataFolder()));
        spoiled.spoil(save);
        // Whichever copy is spoiled is the one that the start would choose.
        if (Json* lastUpdated = save.Find("Meta") ? save.Find("Meta")->Find("lastUpdated") : nullptr) {
            *lastUpdated = lastUpdated->AsInt64() + (local ? 30 : 10) * engine::TimeSpan::TicksPerSecond;
        }
        const std::string text = local ? DataFileHandlerService::Crypt(save.Dump()) : save.Dump();
        if (local) {
            engine::WriteFileSafely(file, text);
        } else {
            SetCloudCopy(game.DataFolder(), text);
        }

        support::CapturedLog log;
        game.Relaunch();
        const bool refused = *spoiled.refusal != '\0';
        if (refused) {
            game.UntilShown("error-msg");
            EXPECT_THAT(game.TextOf("error-msg"), testing::HasSubstr("could not be read, and is kept as " + file +
                                                                     (local ? ".damaged" : ".cloud")));
        }
        game.Start();
        if (refused) {
            EXPECT_TRUE(log.Contains(spoiled.refusal)) << testing::PrintToString(log.errors);
        }
        EXPECT_TRUE(log.Contains(spoiled.logged)) << testing::PrintToString(log.lines);
        EXPECT_EQ(engine::ReadFile(file + ".damaged") == text, refused && local);
        EXPECT_EQ(engine::ReadFile(file + ".cloud") == text, refused && !local) << "the refused cloud copy is kept";
        EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gold), gold);
        spoiled.check();

        game.Pause();
        game.Until("the cloud write", [] { return !Storage().Saving(); });
        EXPECT_EQ(GoldIn(*SavedIn(game.DataFolder())), gold);
        EXPECT_EQ(GoldIn(*PlayerDataModel::FromJson(CloudCopyIn(game.DataFolder()))), gold);
    }
}

/// The balances that a record moved to another list must keep, read while a game runs.
struct Balances {
    float mainGold = 0;
    float playedGold = 0;
    float gems = 0;
};

Balances BalancesNow() {
    const auto& ofMain = Storage().Model().Heroes.Heroes.at(0)->Currencies;
    const auto mainGold = std::ranges::find(ofMain, CurrencyType::Gold, &CurrencyData::name);
    return {mainGold == ofMain.end() ? 0 : (*mainGold)->current, CurrencyService::Instance->Get(CurrencyType::Gold),
            CurrencyService::Instance->Get(CurrencyType::Gem)};
}

/// A record in the list that does not keep it, in a save whose player was on another hero than the main one.
struct Misplaced {
    const char* what;
    std::function<void(Json& save)> spoil;
    /// What the record brings to each balance.
    Balances added;
};

const Misplaced MisplacedCases[] = {
    {"the played hero's gold in the account's list",
     [](Json& save) {
         save.Find("Currency")->Find("Currencies")->Push(Json::Parse(R"({"name": 0, "current": 25, "total": 25})"));
     },
     {.playedGold = 25}},
    {"gems in the main hero's list",
     [](Json& save) {
         MainHero(save).Find("Currencies")->Push(Json::Parse(R"({"name": 4, "current": 7, "total": 7})"));
     },
     {.gems = 7}},
};

/// A balance in the wrong list adds up with the record of the hero being played, whichever that is, or of the account.
TEST(SpoiledSave, AMisplacedBalanceAddsUpWhereItIsKept) {
    for (const Misplaced& misplaced : MisplacedCases) {
        SCOPED_TRACE(misplaced.what);
        playtest::Driver game;
        game.Start();
        game.GoTo("1.0");
        CurrencyService::Instance->Add(CurrencyType::Gold, 500, true);
        CurrencyService::Instance->Add(CurrencyType::Gem, 5, true);
        Storage().Model().Heroes.CreateNewHero("Wren");
        AlternativeCharactersService::Instance->TryChangeHeroTo(1);
        game.Until("the other hero", [] { return Storage().Model().Heroes.LastSelectedHero == 1; });
        game.Wait(3);
        CurrencyService::Instance->Add(CurrencyType::Gold, 40, true);
        const Balances before = BalancesNow();
        game.Quit();

        const std::string file = game.DataFolder() + "/data.sav";
        Json save = Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(file)));
        misplaced.spoil(save);
        Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
        lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;
        engine::WriteFileSafely(file, DataFileHandlerService::Crypt(save.Dump()));
        const support::CapturedLog log;
        game.Relaunch();
        game.Start();

        EXPECT_TRUE(log.Contains("which is kept elsewhere; it is moved there"));
        ASSERT_EQ(Storage().Model().Heroes.LastSelectedHero, 1);
        const Balances after = BalancesNow();
        EXPECT_EQ(after.mainGold, before.mainGold + misplaced.added.mainGold);
        EXPECT_EQ(after.playedGold, before.playedGold + misplaced.added.playedGold);
        EXPECT_EQ(after.gems, before.gems + misplaced.added.gems);
        EXPECT_TRUE(std::ranges::none_of(Storage().Model().Currency.Currencies, &CurrencyData::IsHeroCurrency));
        for (const auto& hero : Storage().Model().Heroes.Heroes) {
            EXPECT_TRUE(std::ranges::all_of(hero->Currencies, &CurrencyData::IsHeroCurrency));
        }
    }
}

}  // namespace

}  // namespace game
