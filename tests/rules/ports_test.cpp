/*
 * Checks that scene content can name an object and have the rule components reach whichever screen
 * interface is implemented there. Each test builds a scene from inline JSON and calls the rules,
 * while the small screen classes append a line per call to one shared trace, so a single
 * comparison covers the order, the caller and the arguments. That trace lives outside the fixture
 * and would carry lines over between tests, so the fixture's constructor empties it.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "foundation/scenes/didori_links.h"
#include "ports/boss_chest_window.h"
#include "ports/popup.h"
#include "ports/window.h"
#include "support/sandbox.h"
#include "world/bosses/boss_chest.h"

// This program links the rules and nothing above them: the screens here are stand-ins that implement their ports.
namespace game {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

class StandInPopup : public engine::Component, public IPopup {
public:
    void Show() override { trace.push_back(ObjectName() + " pops up"); }
};

class StandInWindow : public engine::Component, public IWindow {
public:
    void ShowUiWindow() override {
        trace.push_back(ObjectName() + " shows");
        open = true;
    }
    void HideUiWindow() override {
        trace.push_back(ObjectName() + " hides");
        open = false;
    }
    bool IsOpen() const override { return open; }

    bool open = false;
};

class StandInChestWindow : public StandInWindow, public IBossChestWindow {
public:
    // Names both objects, so the trace proves which chest reached which window. A null key reads
    // as free: a chest on "Chest" and a window on "Offer" give "Offer offers Chest for free".
    void SetChest(BossChest& chest, TradableBase* key) override {
        trace.push_back(ObjectName() + " offers " + chest.ObjectName() + (key ? " for a key" : " for free"));
    }
    void EnableBulk(bool unlocked) override { trace.push_back(ObjectName() + (unlocked ? " bulk" : " single")); }
};

class Ports : public testing::Test {
protected:
    Ports() {
        trace.clear();
        auto& types = engine::Resources::Instance->Types();
        types.Add<DidoriLinks>("DidoriLinks");
        types.Add<NpcController>("NpcController");
        types.Add<BossChest>("BossChest");
        types.Add<StandInPopup>("StandInPopup");
        types.Add<StandInWindow>("StandInWindow");
        types.Add<StandInChestWindow>("StandInChestWindow");
    }
    void Load(const std::string& children) {
        // Counting up gives a second Load in the same test its own scene name instead of defining
        // the first one again.
        const std::string name = std::to_string(++_loads);
        engine::Resources::Instance->Define("Scenes/" + name, R"({"type": "Scene", "children": {)" + children + "}}");
        engine::World::LoadScene(name);
        sandbox.Step();
    }
    template <class T>
    static T& On(const char* name) {
        // The found object is dereferenced at once, so the name must exist in the loaded scene.
        return engine::World::FindByName(name)->RequireComponent<T>();
    }

    support::TemporaryFolder content;
    // Must stay below content, whose path it takes. Both members are built before the
    // constructor's body uses the engine's resources, and the folder outlives the sandbox because
    // members are destroyed in reverse order.
    support::Sandbox sandbox{content.Path()};

private:
    int _loads = 0;
};

TEST_F(Ports, ContentNamesAScreenByItsPortAndTheRulesReachItThere) {
    Load(R"("Links": {"components": {"DidoriLinks": {"talentResetPopup": "/Reset", "resetPopup": "/Reset"}}},
            "Reset": {"components": {"StandInPopup": {}}},
            "Keeper": {"components": {"NpcController": {"controller": "/Shop"}}},
            "Shop": {"components": {"StandInWindow": {}}})");
    auto& links = On<DidoriLinks>("Links");
    ASSERT_TRUE(links.talentResetPopup);
    links.talentResetPopup->Show();

    auto& keeper = On<NpcController>("Keeper");
    int completed = 0;
    keeper.InteractionComplete.Subscribe(&links, [&] { ++completed; });
    keeper.Interact();
    keeper.StopInteraction();
    EXPECT_THAT(trace, ElementsAre("Reset pops up", "Shop shows", "Shop hides"));
    EXPECT_EQ(completed, 1);

    // Once the window is gone, the character still ends its interaction and shows nothing.
    engine::World::FindByName("Shop")->Destroy();
    sandbox.Step();
    // Emptied so that the next expectation covers the second interaction alone; completed keeps
    // counting and therefore reaches 2.
    trace.clear();
    keeper.Interact();
    keeper.StopInteraction();
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_EQ(completed, 2);
}

TEST_F(Ports, AnObjectWithoutThePortIsRefused) {
    // Capturing starts before Load because the refusal is logged while the scene is being set up.
    support::CapturedLog log;
    Load(R"("Keeper": {"components": {"NpcController": {"controller": "/Plain"}}}, "Plain": {})");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("controller: the object \"/Plain\" lacks the component")));
}

TEST_F(Ports, ABossChestTellsOnlyAChestWindowOfItsOffer) {
    Load(R"("Chest": {"components": {"BossChest": {"controller": "/Offer"}}},
            "Offer": {"components": {"StandInChestWindow": {}}},
            "Plain": {"components": {"BossChest": {"controller": "/Window"}}},
            "Window": {"components": {"StandInWindow": {}}},
            "Bare": {"components": {"BossChest": {}}})");
    // The three chests get the same two calls and differ only in their controller: a chest window,
    // a plain window and none. Two trace lines in total mean that the last two stayed silent
    // without failing.
    for (const char* name : {"Chest", "Plain", "Bare"}) {
        auto& chest = On<BossChest>(name);
        chest.EnableBulk(true);
        chest.SetLoot(nullptr, 0, 1, std::nullopt);
    }
    EXPECT_THAT(trace, ElementsAre("Offer bulk", "Offer offers Chest for free"));
}

}  // namespace
}  // namespace game
