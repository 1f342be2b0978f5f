#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "engine/assets/resources.h"
#include "foundation/fixtures.h"
#include "server/database.h"

namespace game {

namespace {

using engine::Json;

enum class Copy { Local, Cloud };

/// The guid of some item of the content, taken while a game runs.
std::string AnyItemGuid;

/// A save that reads as JSON of the right kinds, but that no play could have written.
struct Spoiled {
    const char* what;
    Copy copy;
    std::function<void(Json& save)> spoil;
    /// What the log says of a copy that is refused; empty when it is played, bounded.
    const char* refusal;
    /// Runs once the game plays.
    std::function<void()> check = [] {};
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
    {"negative health, mana, gems and slots", Copy::Local,
     [](Json& save) {
         Json& hero = MainHero(save);
         for (const char* key : {"Health", "Mana", "inventorySlotsOpened"}) hero.Set(key, -50);
         save.Find("InventoryProfile")->Set("stashSlotsOpened", -3);
         save.Find("Pets")->Set("PetsBoughtSlots", -3);
         auto& currencies = save.Find("Currency")->Find("Currencies")->Items();
         std::erase_if(currencies, [](const Json& currency) { return currency["name"].AsInt64() == 4; });
         currencies.push_back(Json::Parse(R"({"name": 4, "current": -9, "total": -9})"));
     },
     "",
     [] {
         const HeroModel& hero = Storage().CurrentHero();
         EXPECT_GE(hero.Health, 0);
         EXPECT_GE(hero.Mana, 0);
         EXPECT_EQ(hero.inventorySlotsOpened, 0);
         EXPECT_EQ(Storage().Model().InventoryProfile.stashSlotsOpened, 0);
         EXPECT_EQ(Storage().Model().Pets.PetsBoughtSlots, 0);
         EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gem), 0);
     }},
    {"two million inventory slots", Copy::Local,
     [](Json& save) {
         auto& slots = MainHero(save).Find("inventory")->Items();
         slots.resize(2'000'000);
         slots[1'999'998] = Json::Object({{"Amount", 3}, {"itemGuid", AnyItemGuid}});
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
        game.Quit();
        const std::string file = game.DataFolder() + "/data.sav";

        const bool local = spoiled.copy == Copy::Local;
        Json save = Json::Parse(local ? DataFileHandlerService::UnCrypt(*engine::ReadFile(file))
                                      : CloudCopyIn(game.DataFolder()));
        spoiled.spoil(save);
        // Whichever copy is spoiled is the one that the start would choose.
        Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
        lastUpdated = lastUpdated.AsInt64() + (local ? 30 : 10) * engine::TimeSpan::TicksPerSecond;
        const std::string text = local ? DataFileHandlerService::Crypt(save.Dump()) : save.Dump();
        if (local) {
            engine::WriteFileSafely(file, text);
        } else {
            SetCloudCopy(game.DataFolder(), text);
        }

        support::CapturedLog log;
        game.Relaunch();
        const bool refused = *spoiled.refusal != '\0';
        if (refused && local) {
            game.UntilShown("error-msg");
            EXPECT_THAT(game.TextOf("error-msg"), testing::HasSubstr("could not be read, and is kept as"));
        }
        game.Start();
        if (refused) {
            EXPECT_TRUE(log.Contains(spoiled.refusal)) << testing::PrintToString(log.errors);
        }
        EXPECT_EQ(engine::ReadFile(file + ".damaged") == text, refused && local);
        EXPECT_EQ(CurrencyService::Instance->Get(CurrencyType::Gold), gold);
        spoiled.check();

        game.Pause();
        game.Until("the cloud write", [] { return !Storage().Saving(); });
        EXPECT_EQ(GoldIn(*SavedIn(game.DataFolder())), gold);
        EXPECT_EQ(GoldIn(*PlayerDataModel::FromJson(CloudCopyIn(game.DataFolder()))), gold);
    }
}

}  // namespace

}  // namespace game
