/*
 * Checks changes of scene and what follows them: where the hero arrives, which game state remains
 * and which music plays. These tests run the whole game through a Driver; a change takes time, so
 * those that ask PositionerService for one let Settle wait before they look at the outcome. The
 * camera and pool tests need no game and build their objects in a Sandbox, where the camera tests
 * step by hand after each new screen size.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/music_service.h"
#include "foundation/components/camera_fitters.h"
#include "foundation/fixtures.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/positioner_service.h"
#include "foundation/scenes/scene_portal_cache.h"
#include "foundation/signals.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "progression/tutorial/states.h"
#include "world/characters/portal.h"

namespace game {

namespace {

using testing::ElementsAre;

// Waits until no change is under way. Call it after asking for a change and before reading the
// scene, the hero's position or the state that the change leaves.
void Settle(playtest::Driver& game) {
    game.Until("the change of scene", [] { return !PositionerService::Instance->IsChanging(); });
}

TEST(SceneChange, TheHeroArrivesAtTheWayBackOrAtTheSpawnPoint) {
    playtest::Driver game;
    game.Start();
    // Gives the next change a scene to come from, whose portal in 1.0 is then the way back.
    game.GoTo("1.2");
    PositionerService::Instance->TryChangeScene("1.0");
    Settle(game);
    const auto portals = engine::World::FindAll<Portal>();
    const auto wayBack = std::ranges::find(portals, "1.2", &Portal::sceneName);
    ASSERT_NE(wayBack, portals.end());
    EXPECT_NEAR(HeroService::Instance->Position().x, (*wayBack)->Position().x, 0.1);

    // With true as the second argument the hero is expected at the spawn point, not at a portal.
    PositionerService::Instance->TryChangeScene("1.2", true);
    Settle(game);
    EXPECT_NEAR(HeroService::Instance->Position().x, engine::World::FindFirst<PlayerSpawnPoint>()->Position().x, 0.1);
}

TEST(SceneChange, ASceneThatCannotBeResumedMeansTown) {
    playtest::Driver game;
    game.Start();
    // Pairs of the saved scene and the one expected after the load. Three fall back to 1.0, while
    // "0", the scene of a hero only created, leads to 1.2, and 1.3 is resumed as saved.
    for (const auto& [saved, resumed] : {std::pair("1.tower.a", "1.0"), std::pair("1.event.easter", "1.0"),
                                         std::pair("removed", "1.0"), std::pair("0", "1.2"), std::pair("1.3", "1.3")}) {
        Storage().CurrentHero().Progress.scene = saved;
        const support::CapturedLog log;
        Storage().Reload();
        Settle(game);
        EXPECT_EQ(engine::World::SceneName(), resumed) << saved;
        // Only a scene that is gone is a fault, named in the log.
        EXPECT_EQ(log.Contains(fmt::format("\"{}\"", saved)), saved == std::string_view("removed")) << saved;
    }
}

TEST(SceneChange, LeavesNoStateBehindEvenUnderAPopup) {
    playtest::Driver game;
    game.Start();
    GameStateContextService& states = *GameStateContextService::Instance;
    PositionerService::Instance->TryChangeScene("1.3");
    // Asked for while the change to 1.3 is still under way; the later request wins.
    PositionerService::Instance->TryChangeScene("1.2");
    // Opened in the middle of the change, so that the change has to clear its own state from
    // beneath the popup.
    states.AddState(std::make_shared<PopupState>());
    Settle(game);
    EXPECT_EQ(engine::World::SceneName(), "1.2");

    // Must leave the popup in place. The removals pass fresh objects, so a state is not matched by
    // identity.
    states.RemoveState(UIWindowOpenState());
    EXPECT_EQ(typeid(states.GetState()), typeid(PopupState));
    states.RemoveState(PopupState());
    // With the popup gone, a leftover of either change would show here as the current state.
    EXPECT_EQ(typeid(states.GetState()), typeid(NoWindowsOpenState));
}

TEST(Audio, MusicFollowsTheSceneAndBothChannelsObeyTheirSetting) {
    playtest::Driver game;
    engine::Object listener;
    std::vector<std::string> music;
    float effectVolume = 0;
    // Subscribed before the start, so that music begun by the start is heard too.
    engine::Mixer::Instance->Played.Subscribe(&listener, [&](const engine::AudioClip& clip, float volume) {
        if (clip.AssetName().starts_with("Music")) music.push_back(clip.AssetName());
        if (clip.AssetName() == "LevelUp") effectVolume = volume;
    });
    game.Start();
    for (const char* scene : {"1.2", "1.0", "1.7"}) game.GoTo(scene);
    // Exactly three entries, although listening began before the start: starting and going to 1.2
    // give MusicWilds once between them.
    EXPECT_THAT(music, ElementsAre("MusicWilds", "MusicTown", "MusicBoss"));

    const auto& musicSource = engine::World::FindFirst<MusicService>()->RequireComponent<engine::AudioSource>();
    // The two settings are always opposite, so a channel that obeyed the other's setting would
    // fail.
    for (const bool muteEffects : {true, false}) {
        Storage().Model().Settings.mutedFx = muteEffects;
        Storage().Model().Settings.mutedSound = !muteEffects;
        // The fields are written directly, so the signal that announces a change of settings is
        // fired by hand.
        engine::SignalBus::Instance->Fire(SettingUpdateSignal{});
        AudioService::Instance->Play(Clip::LevelUp);
        EXPECT_EQ(effectVolume == 0, muteEffects);
        EXPECT_EQ(musicSource.IsMuted(), !muteEffects);
    }
}

TEST(CameraScaler, ShowsMoreOfTheWorldUpToItsLimitsAndBarsBeyond) {
    support::Sandbox sandbox;
    auto& object = engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = 6;
    auto& scaler = object.AddComponent<CameraScaler>();
    // At 6, the camera fits 16:9. Without dynamic sizes bars make up the difference: 2400x1080 is
    // 20:9, and 16/9 over 20/9 is 0.8 of the width; 1440x1080 gives 0.75 of the height. With them
    // the size grows instead, 6 / 0.75 = 8. A square screen would need 10.67 but stops at 8, and
    // bars take the rest: 0.5625 * 8 / 6 = 0.75.
    const struct {
        engine::Vec2 screen;
        bool dynamic;
        float width, height, size;
    } cases[] = {{{2400, 1080}, false, 0.8f, 1, 6}, {{1440, 1080}, false, 1, 0.75f, 6}, {{2400, 1080}, true, 1, 1, 6},
                 {{1440, 1080}, true, 1, 1, 8},     {{1080, 1080}, true, 1, 0.75f, 8},  {{0, 0}, true, 1, 0.75f, 8}};
    // One camera goes through the cases in order. The last, a screen of 0 by 0, expects the values
    // of the case before it, so it must stay behind the square one.
    for (const auto& [screen, dynamic, width, height, size] : cases) {
        scaler.useDynamicWidth = scaler.useDynamicHeight = dynamic;
        sandbox.runtime.SetScreenSize(screen);
        sandbox.Step();
        EXPECT_FLOAT_EQ(camera.viewport.width, width);
        EXPECT_FLOAT_EQ(camera.viewport.height, height);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    }
}

TEST(CameraResolution, AlwaysShowsSixteenByNineWithBarsOnTheLongerSide) {
    support::Sandbox sandbox;
    auto& object = engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    object.AddComponent<CameraResolution>();
    // Viewports are fractions of the screen, centred. 2160x1080 is 2:1, so the width is 1.777778 /
    // 2 = 0.888889 and x is half of the remainder, 0.0555556. The empty screen again keeps the
    // result of the row before.
    const struct {
        engine::Vec2 screen;
        engine::Rect viewport;
    } cases[] = {{{1920, 1080}, {0, 0, 1, 1}},
                 {{2160, 1080}, {0.0555556f, 0, 0.888889f, 1}},
                 {{1440, 1080}, {0, 0.125f, 1, 0.75f}},
                 {{0, 0}, {0, 0.125f, 1, 0.75f}}};
    for (const auto& [screen, viewport] : cases) {
        sandbox.runtime.SetScreenSize(screen);
        sandbox.Step();
        // The expected fractions are rounded decimals, hence the tolerance.
        EXPECT_NEAR(camera.viewport.x, viewport.x, 1e-5f) << screen.x;
        EXPECT_NEAR(camera.viewport.y, viewport.y, 1e-5f) << screen.x;
        EXPECT_NEAR(camera.viewport.width, viewport.width, 1e-5f) << screen.x;
        EXPECT_NEAR(camera.viewport.height, viewport.height, 1e-5f) << screen.x;
    }
}

TEST(SceneChange, ASceneThatLoadsWhileAChangeIsAskedForIsOnlyPassedThrough) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");
    PositionerService& positioner = *PositionerService::Instance;
    positioner.TryChangeScene("1.3");
    // Loads 1.2 past the positioner while its change to 1.3 is pending.
    engine::World::LoadScene("1.2");
    game.Step(1);
    EXPECT_EQ(engine::World::SceneName(), "1.2");
    // Arriving in 1.2 must not pass for the end of the change: the positioner is not ready and the
    // transition state stays until 1.3 has loaded.
    EXPECT_FALSE(positioner.NetReady());
    EXPECT_EQ(typeid(GameStateContextService::Instance->GetState()), typeid(SceneTransitionState));

    Settle(game);
    EXPECT_EQ(engine::World::SceneName(), "1.3");
    EXPECT_TRUE(positioner.NetReady());
    EXPECT_EQ(typeid(GameStateContextService::Instance->GetState()), typeid(NoWindowsOpenState));
}

TEST(ObjectPool, HandsOutTheLongestIdleAndGrowsWhenEmpty) {
    support::Sandbox sandbox;
    int made = 0;
    // Objects are named in the order of their making. Two are stocked, so "3" can only be one made
    // when the stock ran out.
    PoolStock stock(
        [&]() -> Poolable& { return engine::GameObject::Create(std::to_string(++made)).AddComponent<Poolable>(); }, 2,
        true);
    Poolable& first = *stock.Take();
    EXPECT_TRUE(first.GetObject().IsActive());
    stock.Return(first);
    // The second return must change nothing. Were "1" queued twice, the third take below would
    // hand it out again instead of making "3".
    stock.Return(first);
    EXPECT_FALSE(first.GetObject().IsActive());
    // After "1" was taken and returned, "2" has been idle longer and comes first, then "1"; the
    // third take finds the stock empty.
    for (const char* name : {"2", "1", "3"}) EXPECT_EQ(stock.Take()->ObjectName(), name);
    // The stock above was made directly, not through the factory, which has no pool to give and
    // throws.
    EXPECT_THROW(ObjectPoolFactory::GetPool<Poolable>(), std::runtime_error);
}

}  // namespace

}  // namespace game
