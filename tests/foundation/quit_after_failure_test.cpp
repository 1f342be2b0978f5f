#include <sys/stat.h>
#include <unistd.h>

#include "economy/currencies/currency_service.h"
#include "engine/scene/runtime.h"
#include "foundation/fixtures.h"

namespace game {

namespace {

float SavedGemsIn(const std::string& folder) {
    const auto saved = SavedIn(folder);
    for (const auto& currency : saved->Currency.Currencies) {
        if (currency->name == CurrencyType::Gem) return currency->current;
    }
    return 0;
}

// A save failed a moment ago, and the next try is still to come; by now the file can be written again, so quitting
// asks nothing and keeps what was played.
TEST(QuitAfterFailure, WhatCanBeSavedByNowIsSavedWithoutAsking) {
    support::TemporaryFolder folder;
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    const float saved = SavedGemsIn(folder.Path());
    const std::string temporary = folder.Path() + "/data.sav.tmp";
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    CurrencyService::Instance->Add(CurrencyType::Gem, 5);
    Storage().Save(true);
    ASSERT_FALSE(Storage().WriteProblem().empty());
    rmdir(temporary.c_str());

    engine::Runtime& runtime = *engine::Runtime::Instance;
    runtime.RequestQuit();
    game.Until(
        "the game to quit", [&] { return runtime.HasQuit(); }, 2);
    EXPECT_FALSE(game.IsShown("UnsavedQuit/Popup"));
    EXPECT_EQ(SavedGemsIn(folder.Path()), saved + 5);
}

}  // namespace

}  // namespace game
