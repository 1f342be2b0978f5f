#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "foundation/save/player_data_storage_service.h"
#include "playtest/driver.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/offline/account_offline_progress_service.h"
#include "progression/offline/offline_progress_service.h"

namespace {

using namespace game;

/// A hero who was fighting, and a full bonfire burning as slowly as still makes ash.
void CreditThirtyDaysAway(benchmark::State& state) {
    const auto away = engine::TimeSpan::FromDays(30);
    playtest::Driver driver;
    driver.Start();
    driver.GoTo("1.2");
    PlayerDataModel& save = PlayerDataStorageService::Instance->Model();
    BonfireFuelBurner& burner = BonfireService::Instance->Burner();

    const engine::Object owner;
    int kills = 0;
    OfflineProgressService::OfflineGained.Subscribe(&owner, [&](const OfflineGain& gain) { kills = gain.kills; });
    for (auto _ : state) {
        state.PauseTiming();
        burner.AddFuel(burner.MaxFuel());
        burner.SetRate(0.2f);
        driver.Wait(2);
        save.ProgressProfile.lastAccountOfflineUpdated = (engine::Clock::UtcNow() - away).ToBinary();
        kills = 0;
        state.ResumeTiming();

        AccountOfflineProgressService::Instance->Gain();
        OfflineProgressService::Instance->AddTime(away, false);
        driver.Until("the offline result", [&] { return kills > 0; });
        OfflineProgressService::Instance->Claim(false);
    }
    state.counters["kills"] = kills;
    state.SetLabel("budget: 200 ms");
}
BENCHMARK(CreditThirtyDaysAway)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
