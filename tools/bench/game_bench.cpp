#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "bench/busy_zone.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/tween.h"
#include "engine/desktop/window.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/player_data_model.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/scenes/positioner_service.h"
#include "ui/framework/ui_controller_base.h"
#include "world/enemies/enemy_spawner.h"

namespace bench {
namespace {

using benchmark::State;
using engine::Runtime;
using engine::World;

constexpr float DrawnFrameSeconds = 1.f / 60;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double DrawnFrame() {
    static engine::Canvas canvas(1280, 720);
    return Milliseconds([] {
        Runtime::Instance->Step(DrawnFrameSeconds);
        Runtime::Instance->Draw(canvas);
    });
}

double UndrawnFrame(BusyZone& zone) {
    constexpr int Frames = 9000;
    return Milliseconds([&] { zone.game.Step(Frames); }) / Frames;
}

/// A line of /proc/self/status.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == field + ":" && status >> word) return std::stod(word) / 1024;
    }
    return 0;
}

void ReportDrawnFrames(State& state) {
    std::vector<double> times;
    for (auto _ : state) times.push_back(DrawnFrame());
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

void MemoryOverEightHours(State& state) {
    BusyZone::PlayLateGame();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;  // Forgets the peak of whatever ran before.
    BusyZone zone;
    std::vector<double> used;
    for (auto _ : state) {
        zone.game.Wait(3600);
        for (int frame = 0; frame < 600; ++frame) DrawnFrame();
        used.push_back(Megabytes("VmRSS"));
    }
    state.counters["peak_MB"] = Megabytes("VmHWM");
    state.counters["growth_%"] = (used.back() / used.front() - 1) * 100;
    state.SetLabel("budget: 75 MB, 5 %");
}
BENCHMARK(MemoryOverEightHours)->Iterations(8)->Unit(benchmark::kSecond);

void FrameWithoutDrawing(State& state) {
    BusyZone zone;
    for (auto _ : state) zone.game.Step();
    state.SetLabel("budget: 0.1 ms");
}
BENCHMARK(FrameWithoutDrawing)->Iterations(30000)->Unit(benchmark::kMillisecond);

void FrameDrawn(State& state) {
    BusyZone zone;
    ReportDrawnFrames(state);
    state.SetLabel("budget: 3.5 ms median, 8 ms p99");
}
BENCHMARK(FrameDrawn)->Iterations(3000)->Unit(benchmark::kMillisecond);

void FrameDrawnWithInventory(State& state) {
    BusyZone zone;
    zone.game.Tap("Hud/Inventory");
    ReportDrawnFrames(state);
    state.SetLabel("budget: 6 ms median");
}
BENCHMARK(FrameDrawnWithInventory)->Iterations(1000)->Unit(benchmark::kMillisecond);

void TenTimesTheEnemies(State& state) {
    BusyZone zone;
    for (auto _ : state) {
        const double usual = UndrawnFrame(zone);
        auto& spawner = *World::FindFirst<game::EnemySpawner>();
        spawner.maxEnemies *= 10;
        spawner.spawnCooldown /= 10;
        for (int i = 0; i < spawner.maxEnemies; ++i) spawner.SpawnAtRandomPoint();
        state.counters["times_the_cost"] = UndrawnFrame(zone) / usual;
    }
    state.SetLabel("budget: 12 times");
}
BENCHMARK(TenTimesTheEnemies)->Iterations(1)->Unit(benchmark::kMillisecond);

void LaunchToLoginScreen(State& state) {
    for (auto _ : state) {
        std::optional<playtest::Driver> game;
        state.SetIterationTime(Milliseconds([&] {
                                   game.emplace().UntilScene("_init");
                                   DrawnFrame();
                               }) /
                               1000);
    }
    state.SetLabel("budget: 300 ms");
}
BENCHMARK(LaunchToLoginScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frame that loads a scene and draws it for the first time.
void SceneChange(State& state) {
    BusyZone zone;
    for (auto _ : state) {
        for (const char* scene : {"1.0", "1.3", "1.10", "2.0", "2.boss.jotunn", BusyZone::Scene}) {
            game::PositionerService::Instance->TryChangeScene(scene);
            double& slowest = state.counters["slowest_ms"].value;
            for (int frame = 0; frame < 120; ++frame) slowest = std::max(slowest, DrawnFrame());
        }
    }
    state.SetLabel("budget: 100 ms");
}
BENCHMARK(SceneChange)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Each window of the town, opened and drawn for the first time.
void OpeningAWindow(State& state) {
    BusyZone zone;
    zone.game.GoTo("1.0");
    std::pair<double, std::string> slowest;
    for (auto _ : state) {
        for (auto* window : World::FindAll<game::UIControllerBase>()) {
            DrawnFrame();
            const double time = Milliseconds([window] { window->ShowUiWindow(); }) + DrawnFrame();
            slowest = std::max(slowest, {time, window->ObjectName()});
            window->HideUiWindow();
        }
    }
    state.counters["slowest_ms"] = slowest.first;
    state.SetLabel("budget: 30 ms; the slowest is " + slowest.second);
}
BENCHMARK(OpeningAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The CPU column leaves out the wait for the disk.
void Save(State& state) {
    BusyZone zone;
    for (auto _ : state) game::PlayerDataStorageService::Instance->Save(true);
    state.SetLabel("budget: 3 ms of CPU");
}
BENCHMARK(Save)->Iterations(200)->Unit(benchmark::kMillisecond);

/// A damaged file that claims a hundred thousand tiers of one achievement is read, and refused or played, at once.
void ReadingAHundredThousandClaimedTiers(State& state) {
    BusyZone zone;
    game::PlayerDataModel& model = game::PlayerDataStorageService::Instance->Model();
    game::AchievementSaveData& slayer = model.Achievement.AchievementStates["slayer"];
    slayer.claimedTiers.clear();
    for (int tier = 0; tier < 100'000; ++tier) slayer.claimedTiers.push_back(tier);
    slayer.currentTier = 100'000;
    const std::string text = model.ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(game::PlayerDataModel::FromJson(text));
    state.SetLabel("budget: 200 ms");
}
BENCHMARK(ReadingAHundredThousandClaimedTiers)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A start on a device whose save holds that many keys besides its records, as a server's copy or a damaged file may:
/// to the title screen, which reads the device's save first. The save is read, or refused and kept, at once.
void StartWithACopyOfManyKeys(State& state) {
    static const std::string played = [] {
        ScratchFolder folder;
        playtest::Options options;
        options.dataFolder = folder.path.string();
        playtest::Driver game(options);
        game.Start();
        game.GoTo("1.0");
        return game::PlayerDataStorageService::Instance->Model().ToJson();
    }();
    engine::Json save = engine::Json::Parse(played);
    for (std::int64_t key = 0; key < state.range(0); ++key) save.Members().push_back({fmt::format("k{}", key), 0});
    const std::string scrambled = game::DataFileHandlerService::Crypt(save.Dump());
    for (auto _ : state) {
        ScratchFolder folder;
        engine::WriteFileSafely((folder.path / "data.sav").string(), scrambled);
        playtest::Options options;
        options.dataFolder = folder.path.string();
        std::optional<playtest::Driver> game;
        state.SetIterationTime(Milliseconds([&] { game.emplace(options).UntilScene("_init"); }) / 1000);
    }
    state.SetLabel("budget: 1 s");
}
BENCHMARK(StartWithACopyOfManyKeys)
    ->Arg(0)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void LoadInARealWindow(State& state) {
    const bool minimised = state.range(0) != 0;
    std::optional<engine::Window> window;
    try {
        window.emplace("Hearthward", engine::Vec2{1280, 720}, minimised);
    } catch (const std::runtime_error&) {
        return state.SkipWithError("needs a display; try xvfb-run");
    }
    BusyZone zone;
    Runtime::Instance->SetTargetFrameRate(60);
    const engine::Object timer;
    engine::Tween::Delay(&timer, 10, [] { Runtime::Instance->RequestQuit(); });
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const double elapsed = Milliseconds([&] { window->Run(*Runtime::Instance); });
        state.counters["core_%"] = 1e5 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / elapsed;
    }
    state.SetLabel(minimised ? "budget: 2 %" : "budget: 20 %");
}
BENCHMARK(LoadInARealWindow)->ArgName("minimised")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
