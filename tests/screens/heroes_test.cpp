/*
 * Drives HeroesWindow with taps and typed text and checks what it shows against the save and the
 * services behind it. Heroes are made either through the window or by calling
 * AlternativeCharactersService before it opens. Card 0 belongs to the hero already in play, so new
 * heroes begin at slot 1. Slots are unlocked by Earn, which trains Combat, and in each test that
 * comes before the slot is filled.
 */
#include "economy/trading/unlock_trigger_base.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "screens/screens_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;

class HeroesWindow : public ScreensFixture {
protected:
    static std::string Card(int slot) { return fmt::format("HeroesWindow/.hero-container[{}]", slot); }
    void Earn(int slot) {
        const auto& config =
            engine::Resources::Require<AlternativeCharactersConfig>("Configs/AlternativeCharactersConfig");
        // Slots count from 1 and triggers from 0, so slot 2 waits on trigger 1. Training rises a
        // level at a time from 2 and stops as soon as the trigger unlocks, so the loop ends only
        // if Combat can unlock it.
        for (int level = 2; !config.characterUnlockTriggers.at(slot - 1)->IsUnlocked(); ++level)
            Train(SkillName::Combat, level);
    }
    void Open() {
        for (const char* scene : {"1.3", "1.4", "1.5", "1.6", "1.7"}) Visit(scene);
        game.Tap("Hud/Alts");
    }
    void Name(int slot, const std::string& text) {
        game.Tap(Card(slot) + "/name-field");
        game.Type(text);
        game.Tap(Card(slot) + "/create");
    }
};

TEST_F(HeroesWindow, CreatesAHeroInAnEarnedSlotAndSwitchesToIt) {
    Earn(1);
    Open();
    EXPECT_TRUE(Has(Card(2), "locked"));
    game.Tap(Card(2));
    EXPECT_FALSE(game.IsShown("name-field"));
    Picture("heroes-open");

    game.Tap(Card(1));
    Name(1, "Ro");
    // A name of two letters is refused: an error shows and the save keeps its single hero. The
    // text stays in the field, so typing "wena" completes it to "Rowena".
    EXPECT_TRUE(game.IsShown(Card(1) + "/error"));
    EXPECT_EQ(Save().Heroes.Heroes.size(), 1u);
    Picture("heroes-name");
    Name(1, "wena");
    EXPECT_EQ(game.TextOf(Card(1) + "/nickname"), "Rowena");
    EXPECT_NE(game.TextOf(Card(2) + "/lock-reason"), "");
    Picture("heroes-two");

    game.Tap(Card(1) + "/select");
    game.UntilScene("1.2");
    EXPECT_EQ(Save().Heroes.CurrentHero().Name, "Rowena");
    EXPECT_FALSE(game.IsShown("HeroesWindow"));
}

TEST_F(HeroesWindow, AThirdSlotOpensWithoutAReload) {
    Earn(1);
    AlternativeCharactersService::Instance->CreateHero("Rowena", 1);
    Earn(2);
    Open();
    EXPECT_FALSE(Has(Card(2), "locked"));
    EXPECT_TRUE(Has(Card(3), "locked"));
    const int level = PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat);
    EXPECT_THAT(game.TextOf(Card(0)), HasSubstr(fmt::format("Lv. {}", level)));
}

TEST_F(HeroesWindow, AHeroThatFightsNothingIsShownInTheSkinItWears) {
    auto& skin = engine::Resources::Require<BaseMtx>("Cosmetics/LunaSkin");
    MtxService::Instance->UnlockMtx(skin, true);
    Earn(1);
    AlternativeCharactersService::Instance->CreateHero("Rowena", 1);
    Open();
    const auto picture = [](int slot) {
        return engine::ui::FindShown(Card(slot) + "/.existing-hero__action-image")->GetImage();
    };
    EXPECT_EQ(picture(0), skin.image);
    EXPECT_EQ(picture(1), nullptr) << "the plain look comes from the style sheet";
    Picture("heroes-skin");
}

}  // namespace
}  // namespace game
