/*
 * Runs whole scenes, prefabs and broken content files through the engine and checks what comes
 * out. Most tests hand JSON to Load, which defines a scene, loads it and runs one step; any Probe
 * in it appends its callbacks to one shared trace, which the test compares with the expected
 * order. The last test needs no scene: it writes one faulty file per case and expects exactly one
 * report.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/content_check.h"
#include "engine/assets/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives each test, so the fixture has to clear it. The engine builds the probes from JSON, and
// they reach the trace without being handed a reference.
std::vector<std::string> trace;

/// Writes down its callbacks.
class Probe : public Component, public IContactListener {
public:
    void Describe(Fields& fields) override {
        fields("friend", other);
        fields("fragile", fragile);
    }

    Handle<Probe> other;
    bool fragile = false;
    int stays = 0;

private:
    void Note(const std::string& what) { trace.push_back(ObjectName() + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnter(Collider& collider) override {
        Note("meets " + collider.ObjectName());
        if (fragile) GetObject().Destroy();
    }
};

class Scenes : public testing::Test {
protected:
    Scenes() {
        trace.clear();
        // The members are built before this body runs, so the sandbox is up by now. Scenes that
        // name Probe must come after this line.
        Resources::Instance->Types().Add<Probe>("Probe");
    }
    // Takes the inside of the children object, so an empty string gives an empty scene. The
    // counter makes the name new for each call.
    void Load(const std::string& children) {
        const std::string name = std::to_string(++_loads);
        Resources::Instance->Define("Scenes/" + name, R"({"type": "Scene", "children": {)" + children + "}}");
        World::LoadScene(name);
        sandbox.Step();
    }
    template <class T>
    static T& On(const char* name) {
        return World::FindByName(name)->RequireComponent<T>();
    }

    support::TemporaryFolder content;
    support::Sandbox sandbox{content.Path()};
    Object listener;

private:
    int _loads = 0;
};

TEST_F(Scenes, RunTheLifeCycleInOrder) {
    World::SceneLoaded.Subscribe(&listener, [] { trace.push_back("loaded"); });
    Load(R"("A": {"components": {"Probe": {"friend": "/B/Asleep"}}},
            "B": {"components": {"Probe": {}}, "children": {"Asleep": {"active": false, "components": {"Probe": {}}}}})");
    // Asleep is inactive, so it gets no callback yet. All awakes come before the first enable, and
    // the starts wait until the scene has been reported loaded.
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("A awake", "B awake", "A enable", "B enable", "loaded", "A start", "B start"));

    const Handle<Probe> sleeper = On<Probe>("A").other;
    sleeper->GetObject().SetActive(true);
    // Activation alone wakes and enables it. No step follows before the scene is replaced, so no
    // start is ever noted for it.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("Asleep awake", "Asleep enable"));

    World::FindByName("A")->KeepAcrossScenes();
    Load("");
    // A is kept and notes nothing. Both others are disabled before either is destroyed.
    EXPECT_THAT(trace, ElementsAre("B disable", "Asleep disable", "B destroy", "Asleep destroy", "loaded"));
    EXPECT_FALSE(sleeper);
    EXPECT_TRUE(World::FindByName("A"));
}

TEST_F(Scenes, TemplatesExtendEachOtherAndMirrorTheirChildren) {
    Resources::Instance->Define("Base", R"({"type": "Prefab", "children": {
        "Hand": {"position": [1, 0], "components": {"BoxCollider": {"size": [2, 2]}, "Probe": {}}}}})");
    // Merged into Base by name: Hand keeps its position and size, gains an offset, and loses Probe
    // through the null.
    Resources::Instance->Define("Lefty", R"({"extends": "Base", "scale": [-1, 1], "children": {
        "Hand": {"components": {"BoxCollider": {"offset": [1, 0]}, "Probe": null}}}})");
    GameObject& lefty = Resources::Require<Prefab>("Lefty").Instantiate({10, 0});
    // Hand at 1 plus offset 1 puts the box's centre at 2; the scale turns that into -2, and the
    // instance at 10 makes it 8. A box 2 wide then starts at 7.
    EXPECT_EQ(lefty.GetComponentInChildren<Collider>()->Bounds(), (Rect{7, -1, 2, 2}));
    EXPECT_FALSE(lefty.GetComponentInChildren<Probe>());
}

TEST_F(Scenes, BodiesLandOnTilesAndMayDieInTheirContact) {
    Load(R"("Floor": {"tag": "Ground", "components": {"Tilemap": {"rows": ["####"], "origin": [0, -1], "solid": true,
                                                                  "tiles": {"#": null}}}},
            "Coin": {"position": [1, 3], "components": {"Rigidbody": {}, "BoxCollider": {}}},
            "Egg": {"position": [3, 3], "components": {"Rigidbody": {}, "CircleCollider": {}, "Probe": {"fragile": true}}})");
    sandbox.Wait(3);
    // The tiles are one unit high from -1, so their top is at 0 and the coin's centre rests half a
    // unit above it.
    EXPECT_NEAR(World::FindByName("Coin")->Position().y, 0.5f, 0.03f);
    EXPECT_EQ(std::ranges::count(trace, "Egg meets Floor"), 1);
    EXPECT_FALSE(World::FindByName("Egg"));
}

TEST_F(Scenes, TriggersEnterWhenEnabledOverEachOtherAndStayAtRest) {
    Load(R"("Foe": {"layer": "Enemy", "components": {"BoxCollider": {"isTrigger": true}, "Probe": {}}},
            "Blade": {"position": [0.8, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    sandbox.Step(5);
    EXPECT_GE(On<Probe>("Foe").stays, 4);
    On<Collider>("Blade").SetEnabled(false);
    On<Collider>("Blade").SetEnabled(true);
    sandbox.Step();
    EXPECT_EQ(std::ranges::count(trace, "Foe meets Blade"), 2);

    // Foe's box ends at 0.5, so a ray from 5 travels 4.5; Blade reaches further but is not on the
    // Enemy layer.
    EXPECT_FLOAT_EQ(Physics::Raycast({5, 0}, {-1, 0}, 10, {"Enemy"}).distance, 4.5f);
    EXPECT_FALSE(Physics::Raycast({5, 0}, {-1, 0}, 4, {"Enemy"}));
    // Without direction or length the ray is a point, and 0.4 lies within both boxes, -0.5 to 0.5
    // and 0.3 to 1.3.
    EXPECT_EQ(Physics::RaycastAll({0.4f, 0}, {}, 0).size(), 2u);
}

TEST_F(Scenes, AnimatorsFollowTransitionsAndRaiseEachEventOnce) {
    Load(R"("Crab": {"components": {"Animator": {"controller": {
        "states": {"Idle": {"loop": true, "length": 0.5, "events": [{"time": 0, "call": "Breath"}]},
                   "Snap": {"length": 0.2, "events": [{"time": 0.1, "call": "Begin"}, {"time": 0.2, "call": "End"}]}},
        "transitions": [{"from": "*", "to": "Snap", "trigger": "snap"}, {"from": "Snap", "to": "Idle", "atEnd": true}]}}}})");
    Animator& animator = On<Animator>("Crab");
    for (const char* call : {"Breath", "Begin", "End"})
        animator.On(call).Subscribe(&listener, [call] { trace.push_back(call); });
    sandbox.Wait(1.1f);
    animator.SetTrigger("snap");
    sandbox.Wait(0.4f);
    // Idle's event at 0 fired during Load, before anyone listened, so 1.1 seconds bring the loops
    // at 0.5 and 1.0. Snap then raises both its events, even the one at its very end, and entering
    // Idle again gives the last Breath.
    EXPECT_THAT(trace, ElementsAre("Breath", "Breath", "Begin", "End", "Breath"));
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST(BrokenContent, IsReportedWithItsFileAndPlace) {
    // File name, contents, and a part of the one message expected.
    const std::array<const char*, 3> cases[] = {
        {"A.json", "{\n\"type\" 1}", "A.json: line 2"},
        {"A.json", R"({"type": "Wand"})", "A.json: unknown type \"Wand\""},
        {"A.json", R"({"extends": "A"})", "extends itself"},
        {"A.json", R"({"type": "Prefab", "children": {"B": {"components": {"Camera": {"zoom": 1}}}}})",
         "A.json: B.Camera: unknown or repeated key \"zoom\""},
        {"A.pack.json", R"({"B": {"type": "Prefab", "components": {"SpriteRenderer": {"sprite": "Art/C"}}}})",
         "A.pack.json (B): SpriteRenderer.sprite: there is no asset \"Art/C\""},
        {"A.svg", "<svg viewBox=\"0 0 1 1\">\n<text/></svg>", "A.svg:2: <text> cannot be drawn"},
    };
    for (const auto& [file, text, message] : cases) {
        support::TemporaryFolder content;
        content.Write(file, text);
        support::Sandbox sandbox(content.Path());
        EXPECT_THAT(CheckContent(), ElementsAre(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
