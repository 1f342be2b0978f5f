/*
 * Checks TalentsWindow: which trees and talents are open, what a purchase costs and how a choice
 * of class or a trained profession changes the tabs. Points come from trained skill levels, one
 * for each level after the first, and combat, mining and woodcutting have separate purses. Levels
 * are read back from EnhancementConfig, while locks, hints and connecting lines are read from the
 * window itself.
 */
#include "hero/enhancements/enhancement_config.h"
#include "hero/player_class_service.h"
#include "screens/screens_fixture.h"
#include "support/sandbox.h"

namespace game {
namespace {

using testing::HasSubstr;

class TalentsWindow : public ScreensFixture {
protected:
    static int Level(const std::string& talent) {
        return engine::ToInt(EnhancementConfig::GetConfig(talent).GetCount());
    }
    static std::size_t LinesOf(const std::string& tab) {
        // Counts the lines drawn in a tree. The tab has to be shown, and lines left over from an
        // earlier tree would raise the number.
        return engine::ui::FindShown(tab)->QAll<engine::ui::Stroke>().size();
    }

    void Open() {
        game.Step();
        game.Tap("Hud/Talents");
        game.Step();
    }
    void MaxOut(const std::string& talent) {
        game.Tap("TalentsWindow/" + talent);
        // Starts from the level already owned, so it taps maxLevel minus that level times. It
        // needs that many points at hand, since a tap without points buys nothing.
        for (int i = Level(talent); i < EnhancementConfig::GetConfig(talent).maxLevel; ++i) game.Tap("buy-btn");
    }
};

TEST_F(TalentsWindow, SpendsPointsOnOpenTalentsOnly) {
    Train(SkillName::Combat, 2);
    Open();
    EXPECT_TRUE(Has("novice_attack", "selected"));
    EXPECT_TRUE(Has("spendable-text", "hasPoints"));
    EXPECT_FALSE(game.IsShown("t1-tree-header"));
    EXPECT_EQ(LinesOf("t0-tree"), 6u);
    Picture("talents-novice");

    game.Tap("buy-btn");
    EXPECT_THAT(game.TextOf("novice_attack"), HasSubstr("1/"));
    EXPECT_EQ(game.TextOf("spendable-text"), "0");
    EXPECT_FALSE(engine::ui::FindShown("buy-btn")->IsEnabled());

    Train(SkillName::Combat, 3);
    // The window was open while the level was gained, so the new point gets a little over a second
    // to arrive before it is spent.
    game.Wait(1.1f);
    game.Tap("buy-btn");
    EXPECT_EQ(Level("novice_attack"), 2);

    game.Tap("novice_speed");
    EXPECT_EQ(game.TextOf("maxed-btn"), "Locked");
    EXPECT_EQ(game.TextOf("lock-hint"), "Max out Firm Grip first.");
    game.Tap("TalentsWindow/Close");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(TalentsWindow, ChoosingAClassOpensItsTreeAndShutsTheOthers) {
    // Made before the window opens, so that the check at the end covers all the trees shown in
    // between.
    const support::CapturedLog log;
    Train(SkillName::Combat, 20);
    Open();
    MaxOut("novice_attack");
    EXPECT_EQ(game.TextOf("maxed-btn"), "Maxed");
    MaxOut("novice_health");
    game.Tap("class_1_mage");
    Picture("talents-class");
    game.Tap("buy-btn");
    EXPECT_EQ(PlayerClassService::Instance->CurrentClass(), PlayerClass::Mage);
    EXPECT_EQ(game.TextOf("t1-tree-header"), "Mage");
    MaxOut("mage_lightning_orb");
    EXPECT_TRUE(Has("mage_power", "unlockable-talent"));
    EXPECT_EQ(LinesOf("t1-tree"), 12u);
    Picture("talents-mage");

    game.Tap("t0-tree-header");
    game.Tap("class_1_rogue");
    EXPECT_EQ(game.TextOf("maxed-btn"), "Locked");
    EXPECT_EQ(game.TextOf("lock-hint"), "You have chosen another path.");
    EXPECT_FALSE(log.Contains("Cannot create")) << "a tree that is shown has placed its talents";
}

TEST_F(TalentsWindow, AProfessionTabAppearsAtLevelTwoAndUsesItsOwnPoints) {
    Train(SkillName::Combat, 10);
    PlayerClassService::Instance->SetClass(PlayerClass::Warrior, false);
    Open();
    EXPECT_FALSE(game.IsShown("p-mining-tree-header"));
    Train(SkillName::Mining, 2);
    Train(SkillName::Woodcutting, 2);
    game.Tap("p-mining-tree-header");
    EXPECT_EQ(game.TextOf("spendable-text"), "1");
    EXPECT_FALSE(game.IsShown("TalentsWindow/btn-shop"));
    Picture("talents-mining");
    game.Tap("buy-btn");
    EXPECT_EQ(Level("mining_power"), 1);

    game.Tap("p-woodcutting-tree-header");
    // The point spent on mining has not touched this purse.
    EXPECT_EQ(game.TextOf("spendable-text"), "1");
    Picture("talents-woodcutting");

    game.Tap("t1-tree-header");
    Picture("talents-warrior");
    // The class changes while its tree is on screen. The tree must be replaced and not added to:
    // 12 lines again, with a talent of the new class selected.
    PlayerClassService::Instance->SetClass(PlayerClass::Rogue, true);
    game.Step(2);
    EXPECT_EQ(LinesOf("t1-tree"), 12u);
    EXPECT_TRUE(Has("rogue_piercing_arrow", "selected"));
    Picture("talents-rogue");
    // Level 10 gives nine points, and setting the class directly has spent none of them.
    EXPECT_EQ(game.TextOf("spendable-text"), "9");
    EXPECT_TRUE(game.IsShown("TalentsWindow/btn-shop"));
}

}  // namespace
}  // namespace game
