/*
 * Buys lots and redeems coupons in the real game, and checks that the goods arrive once, whatever
 * interrupts them. A payment passes from the system dialog to the store, which grants the lot in a
 * later frame; the purchase stays in purchases.json until the goods are safely noted in a save.
 * The tests cut that path at different points by destroying the game and launching it again on the
 * same phone folder, then compare the gems with the amount before. Coupons take their own way
 * through the server, and the rewards it accepts are compared with those the game can grant.
 */
#include <filesystem>

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "economy/items/item.h"
#include "economy/trading/trader.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "foundation/config/configs.h"
#include "foundation/config/database_registry.h"
#include "hero/enhancements/enhancement_config.h"
#include "online/online_fixture.h"
#include "online/prompts/offer_database.h"
#include "online/store/coupon_list.h"
#include "online/store/gem_sale.h"
#include "online/store/iap_service.h"
#include "online/store/redeemable_coupons_service.h"
#include "platform/system_dialogs.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "server/reward_catalogue.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

float Gems() {
    return CurrencyService::Instance->Get(CurrencyType::Gem);
}

TradableBase* Gem() {
    return &CurrencyService::Instance->GetByEnum(CurrencyType::Gem);
}

/// An enhancement of which no more can be taken.
EnhancementConfig* MaxedEnhancement() {
    // Grants the whole number of tiers at once and returns the first enhancement that accepts it.
    // One more tier is then refused, which is how the tests make a reward fail. The grant is made
    // in the running game, so a game has to be loaded first.
    for (EnhancementConfig* enhancement : engine::Resources::LoadAll<EnhancementConfig>("Talents")) {
        if (enhancement->GetMaxTier() > 1 &&
            Trader::Add(Grant{{enhancement, 1.f * enhancement->GetMaxTier()}}, false)) {
            return enhancement;
        }
    }
    throw std::logic_error("No enhancement has a maximum");
}

class Store : public OnlineTest {
protected:
    Store() { LaunchWithoutSale(); }

    /// Stops short of the frame in which the store delivers.
    void Pay(const std::string& productId) {
        IAPService::InitiatePurchase(productId);
        // Answered directly, so that the caller decides how many frames follow, or kills the game
        // before the first.
        platform::PlatformServices::Instance->Dialogs().Answer(true);
    }

    // The game goes without Quit, so what comes back is what had already reached the phone's
    // folder or the server.
    void KillAndReturn() {
        LaunchWithoutSale();
        PlayToTown();
    }

private:
    void LaunchWithoutSale() {
        // 0.005 hours are 18 seconds, so the launches of a test start at 18, 36, 54 seconds and so
        // on into its day.
        Launch(phone, _hours += 0.005);
        // Done anew after each launch, so that the packs give their plain amounts: gems_pack_a
        // gives 60 here, and 80 while a sale runs.
        Config<GemSaleConfig>().utcExpiration = {};
    }

    double _hours = 0;
};

TEST_F(Store, APurchaseIsConfirmedByThePlayerGrantedSavedAndReported) {
    PlayToTown();
    const float before = Gems();
    IAPService::InitiatePurchase("gems_pack_a");
    EXPECT_THAT(game->TextOf("SystemDialog/note"), HasSubstr("No money is charged"));
    game->Tap("SystemDialog/decline");
    game->Step(2);
    EXPECT_TRUE(WasReported("IAP_Failed"));
    // The declined dialog must leave no trace but the report.
    EXPECT_EQ(Gems(), before);

    IAPService::InitiatePurchase("gems_pack_a");
    game->Tap("SystemDialog/accept");
    game->Step(2);
    EXPECT_EQ(Gems(), before + 60);
    EXPECT_THAT(*engine::ReadFile(phone.Path() + "/telemetry/attribution.jsonl"), HasSubstr("\"USD\""));
    KillAndReturn();
    // Still 60 and not 120: the relaunch must not deliver a confirmed purchase again.
    EXPECT_EQ(Gems(), before + 60);
}

TEST_F(Store, APaidPurchaseSurvivesAKillAtEveryStage) {
    game->Start();
    const float before = Gems();

    // Granted, but before the first visit to town nothing is saved.
    Pay("gems_pack_a");
    game->Step(2);
    EXPECT_EQ(Gems(), before + 60);
    // The granted gems are lost with the unsaved game, so the 60 have to come from a second
    // delivery.
    KillAndReturn();
    EXPECT_EQ(Gems(), before + 60);

    // Paid, and not even delivered.
    Pay("gems_pack_b");
    KillAndReturn();
    // The 60 from before and 300 for gems_pack_b, delivered by the launch that follows the kill.
    // The second kill below shows that they are not delivered twice.
    EXPECT_EQ(Gems(), before + 360);
    KillAndReturn();
    EXPECT_EQ(Gems(), before + 360);

    // Saved, but not confirmed: the device's other files are put back as they were when the save was written.
    game->Wait(20);  // So that the gems may ask for a save of their own.
    std::map<std::string, std::string> files;
    Storage().SavePrepare.Subscribe(&Storage(), [&] {
        for (const std::string& path : {phone.Path() + "/purchases.json", phone.Path() + "/preferences.json"}) {
            // try_emplace keeps the copies taken at the first save after the purchase, and later
            // saves do not replace them. value() throws if a file is missing.
            files.try_emplace(path, engine::ReadFile(path).value());
        }
    });
    Pay("gems_pack_a");
    game->Step(2);
    // Now the save holds the gems while the ledger still lists the purchase as open, as if the
    // game had died between the two writes.
    for (const auto& [path, text] : files) engine::WriteFileSafely(path, text);
    // Proves that a save did happen. Without it nothing would have been put back, and the checks
    // below would show nothing.
    ASSERT_EQ(files.size(), 2u);
    // The first run must see that the open purchase is already in the save: 360 and 60 make 420,
    // not 480. The second shows that it remains settled after another save.
    for (int run = 0; run < 2; ++run) {
        KillAndReturn();
        EXPECT_EQ(Gems(), before + 420);
        Storage().Save(true, false);
    }
    EXPECT_EQ(engine::ReadFile(phone.Path() + "/purchases.json"), "[]");
}

TEST_F(Store, AGrantThatTheDeviceCannotNoteIsKeptFromTheCloudUntilItCan) {
    PlayToTown();
    const float before = Gems();
    // Compares the time stamps of the two saves, so any newer state of the game that has not been
    // uploaded makes this false. An account without a cloud save counts as not current.
    const auto cloudIsCurrent = [this] {
        const std::string cloud = CloudSaveOf(PlayerId());
        return !cloud.empty() &&
               PlayerDataModel::FromJson(cloud)->Meta.lastUpdated == Storage().Model().Meta.lastUpdated;
    };
    Storage().Save(true, true);
    AwaitAnswers();
    ASSERT_TRUE(cloudIsCurrent());
    // The disk fills up once the store has written its ledger: neither the save nor the preferences can be written.
    const std::string blocks[] = {phone.Path() + "/data.sav.tmp", phone.Path() + "/preferences.json.tmp"};
    // A directory that bears the name of a temporary file keeps that file from being written. The
    // ledger, purchases.json, is not blocked, so the store can still record the payment.
    const auto fillDisk = [&](bool full) {
        for (const std::string& block : blocks)
            full ? std::filesystem::create_directory(block) : std::filesystem::remove(block);
    };
    const auto payOnFullDisk = [&](const std::string& productId) {
        fillDisk(true);
        Pay(productId);
        game->Step(2);
        // Lets uploads under way finish, so that a cloud copy which is still old was held back and
        // is not merely late.
        AwaitAnswers();
    };

    // Killed before room was made: the purchase is still the store's to deliver, and is granted once.
    payOnFullDisk("gems_pack_a");
    ASSERT_EQ(Gems(), before + 60);
    EXPECT_FALSE(cloudIsCurrent());
    // The game has to be gone before room is made, or it could still write the save that this case
    // does without.
    game.reset();
    fillDisk(false);
    KillAndReturn();
    EXPECT_EQ(Gems(), before + 60);

    // With room, the copy goes out once the save that notes the goods is written.
    payOnFullDisk("gems_pack_b");
    EXPECT_FALSE(cloudIsCurrent());
    fillDisk(false);
    // This save can be written, so it notes the goods, and the upload that was held back may
    // follow.
    Storage().Save(true, true);
    game->Step(2);
    AwaitAnswers();
    EXPECT_TRUE(cloudIsCurrent());
    EXPECT_EQ(engine::ReadFile(phone.Path() + "/purchases.json"), "[]");
    KillAndReturn();
    // Both packs, once each: 60 and 300.
    EXPECT_EQ(Gems(), before + 360);
}

TEST_F(Store, TheStarterPackRunsForAWeekAndIsGrantedOnce) {
    PlayToTown();
    // The tolerance of 0.01 days is a little over 14 minutes, room enough for the time played
    // since the pack became available.
    EXPECT_NEAR(IAPService::Instance->BundleTimeLeft(IAPService::StarterPack).TotalDays(), 7, 0.01);
    Pay(IAPService::StarterPack);
    game->Step(2);
    const float gems = Gems();
    // Paid a second time while already owned: neither this nor the relaunch may add to the gems
    // counted above.
    Pay(IAPService::StarterPack);
    game->Step(2);
    KillAndReturn();
    EXPECT_EQ(Gems(), gems);
    EXPECT_THAT(Storage().Model().Purchases.purchasedBundles, ElementsAre(IAPService::StarterPack));
}

TEST_F(Store, ALotThatCannotBeTakenWholeGrantsNothingAndStaysPending) {
    PlayToTown();
    const float before = Gems();
    // The refused reward stands after the gems in the list, so a store that granted one reward
    // after another would already have handed out the 60.
    Config<IAPConfig>().FindLot("gems_pack_a")->rewards.emplace_back(MaxedEnhancement(), 1);
    Pay("gems_pack_a");
    game->Step(2);
    EXPECT_EQ(Gems(), before);
    KillAndReturn();
    // The purchase stayed open, and the next launch delivers it.
    EXPECT_EQ(Gems(), before + 60);
}

TEST_F(Store, EveryLotCanBeGrantedAndDoubledPermanentOnesAreTidiedOnLoad) {
    PlayToTown();
    const IAPConfig& catalogue = Config<IAPConfig>();
    std::vector<std::string> owned;
    for (const IAPLot* lot : catalogue.AllLots()) {
        Pay(lot->productId);
        game->Step(2);
        // Permanent lots are noted in the order of purchase, which is also the order expected of
        // the save at the end.
        if (lot->type == IAPLotType::NonConsumable) owned.push_back(lot->productId);
    }
    EXPECT_FALSE(WasReported("IAP_Initialization_Failed"));
    // Puts a second entry for a skin and a pet bundle that are already owned into the save.
    // Loading must drop both and leave the first entries in their places.
    game->Console("bundle add " + catalogue.permanentSkinBundles[0]->productId);
    game->Console("bundle add " + catalogue.permanentPetBundles[0]->productId);
    game->Relaunch();
    game->Start();
    EXPECT_EQ(Storage().Model().Purchases.purchasedBundles, owned);
}

TEST_F(Store, AGemSaleRaisesOnlyGemsAndOnlyUntilItsEnd) {
    game->Start();
    GemSaleConfig& sale = Config<GemSaleConfig>();
    sale.utcExpiration = {.year = 2026, .month = 3, .day = 5};
    const IAPLot& pack = *Config<IAPConfig>().FindLot("gems_pack_a");
    // 60 gems and 30 percent make 78, which is raised to 80, hence the bonus of 20. With roundDown
    // below, the same 78 becomes 70.
    EXPECT_EQ(GemSale::GetBonusTextFor(pack, sale), "Bonus +20");
    EXPECT_EQ(GemSale::GetBonusTextFor(sale)->headline, "+30% Extra Gems to All Gem Packs until Mar 5");
    const float before = Gems();
    Pay(pack.productId);
    game->Step(2);
    EXPECT_EQ(Gems(), before + 80);

    const auto raised = [&](TradableBase* tradable, float amount) {
        return GemSale::GetIncreasedRewards({tradable, amount}, sale).amount;
    };
    // Gold passes through unchanged, as the sale is for gems.
    EXPECT_EQ(raised(&CurrencyService::Instance->GetByEnum(CurrencyType::Gold), 60), 60);
    sale.roundDown = true;
    EXPECT_EQ(raised(Gem(), 60), 70);
    sale.roundGems = false;
    // Without rounding to tens, a half goes to the even neighbour: 5 becomes 6.5 and then 6, while
    // 15 becomes 19.5 and then 20.
    EXPECT_EQ(raised(Gem(), 5), 6);
    EXPECT_EQ(raised(Gem(), 15), 20);

    // The test's day lies between the 1st and the 5th of March, so changing the day alone ends the
    // sale.
    sale.utcExpiration.day = 1;
    EXPECT_FALSE(GemSale::GetBonusTextFor(pack, sale));
    EXPECT_FALSE(GemSale::GetBonusTextFor(sale));
}

TEST_F(Store, ACouponWorksOnceAndOneRefusedRewardSparesTheRest) {
    PlayToTown();
    RedeemableCouponsService& coupons = *RedeemableCouponsService::Instance;
    std::string failure;
    const engine::Object listener;
    coupons.OnRedeemFailure.Subscribe(&listener, [&](const std::string& message) { failure = message; });
    // Two of the four rewards cannot be granted: the enhancement is full and the item does not
    // exist. The gems around them still arrive, 20 and 5, which makes the 25 expected below.
    server->GetRecords().coupons.Add({"GIFT",
                                      {{"enhancement", MaxedEnhancement()->enchancementName, 1},
                                       {"currency", "Gem", 20},
                                       {"item", "no such item", 1},
                                       {"currency", "Gem", 5}}});
    const float before = Gems();
    // The first round redeems without a complaint, though the code is typed in small letters. The
    // second is refused, and the gems stay at 25 more than before.
    for (const char* expected : {"", "You have already used this coupon."}) {
        coupons.Check("gift");
        game->Step(2);
        EXPECT_EQ(failure, expected);
        EXPECT_EQ(Gems(), before + 25);
    }

    const std::pair<const char*, const char*> answers[] = {
        {"", "Empty FunctionResult"},
        {"[]", "Cannot parse FunctionResult"},
        {R"({"success":false})", "Unknown error"},
        {R"({"success":true})", "Coupon 'X' redeemed but no rewards returned"},
        {R"({"rewards":[{"type":"currency","id":"Gem","amount":9},{"type":"currency","id":"Gem","amount":1e12}]})",
         "A reward's amount is not a usable number"},
        {R"({"rewards":[7,{"type":"currency","id":"Gem","amount":2.5},{"type":"currency","id":"Gem","amount":"3"}]})",
         ""},
    };
    for (const auto& [answer, expected] : answers) {
        // Cleared before each answer, so that an empty text means that this answer raised no
        // failure.
        failure.clear();
        coupons.ReadAnswer("X", answer);
        EXPECT_EQ(failure, expected);
    }
    // 25 from the coupon and 5 from the last answer, where the bare 7 is passed over and 2.5 and
    // the text "3" together give 5. The 9 gems that came beside 1e12 are missing, because one
    // unusable amount refuses the whole answer.
    EXPECT_EQ(Gems(), before + 30);

    for (const server::Coupon& coupon : engine::Resources::Require<CouponList>("coupons").coupons) {
        for (const auto& [type, id, amount] : coupon.rewards) {
            // A coupon's reward begins with the type and ProcessReward's argument with the id,
            // hence the changed order.
            EXPECT_TRUE(RedeemableCouponsService::ProcessReward({id, type, amount})) << coupon.code;
        }
    }
}

TEST_F(Store, TheServerTakesACouponRewardIfAndOnlyIfTheGameCanGrantIt) {
    const auto catalogue = server::RewardCatalogue::FromContent(engine::BesidePrograms("content"));
    for (const char* kind : {"currency", "item", "enhancement", "mtx"}) {
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(catalogue.IdsOf(kind).empty()) << kind;
        for (const std::string& id : catalogue.IdsOf(kind)) {
            EXPECT_TRUE(RedeemableCouponsService::ProcessReward({id, kind, 1})) << kind << ' ' << id;
        }
    }
    // From here on the other direction: whatever the game's own tables hold must be known to the
    // server's catalogue, or a coupon for it would be turned down.
    for (const auto& [name, value] : EnumTableOf(CurrencyType{}).Entries()) {
        EXPECT_TRUE(catalogue.IdsOf("currency").contains(name)) << name;
    }
    for (const Item* item : engine::Resources::LoadAll<Item>("Items")) {
        EXPECT_TRUE(catalogue.IdsOf("item").contains(item->guid)) << item->guid;
    }
    for (const EnhancementConfig* enhancement : DatabaseRegistry::Get<EnhancementDatabase>()->GetAll()) {
        EXPECT_TRUE(catalogue.IdsOf("enhancement").contains(enhancement->enchancementName))
            << enhancement->enchancementName;
    }
    for (const BaseMtx* mtx : MtxService::Instance->MtxList()) {
        EXPECT_TRUE(catalogue.IdsOf("mtx").contains(mtx->mtxId)) << mtx->mtxId;
    }
    for (const server::Coupon& coupon : engine::Resources::Require<CouponList>("coupons").coupons) {
        EXPECT_NO_THROW(server::CheckRewards(coupon, catalogue)) << coupon.code;
    }
}

TEST_F(Store, ACouponsRewardsOutliveAKillRightAfterThem) {
    PlayToTown();
    server->GetRecords().coupons.Add({"GOLDEN", {{"currency", "Gold", 250}}});
    const auto gold = [] { return CurrencyService::Instance->Get(CurrencyType::Gold); };
    const float before = gold();
    Storage().Save(true, false);  // So that an ordinary save would wait.
    RedeemableCouponsService::Instance->Check("GOLDEN");
    game->Step(2);
    ASSERT_EQ(gold(), before + 250);
    // The server does not honour the code twice, so the gold can come back only from a save
    // written right after the redemption.
    KillAndReturn();
    EXPECT_EQ(gold(), before + 250);
}

TEST_F(Store, AnOfferIsAnnouncedOnceAndThenThePatchNotesOfANewerVersion) {
    PlayToTown();
    // Measured to the start of the last offer in the list. The relaunch adds an hour, so that the
    // offer has surely begun.
    const engine::TimeSpan untilOffer = Config<OfferDatabase>().offers.back()->StartTime() - engine::Clock::UtcNow();
    game->Relaunch(untilOffer + engine::TimeSpan::FromHours(1));
    game->Start();
    // The offer waits until the time away has been collected.
    if (game->IsShown("OfflineProgress/Button")) game->Click("OfflineProgress/Button");
    game->UntilShown("gemshop-btn");

    PlayerDataModel older = Storage().Model();
    older.Meta.version = "0.999.0";
    // A copy, since PlayerId() hands out a reference into a service of the game that is about to
    // quit.
    const std::string id = PlayerId();
    game->Quit();
    // Later than the device's copy, as another device's, and not past this device's clock, which would ask.
    older.Meta.lastUpdated = engine::DateTime::FromBinary(older.Meta.lastUpdated).AddSeconds(5 * 60).ToBinary();
    game->Relaunch();
    // Written before Start, so that the login finds this newer cloud copy and takes it over the
    // device's own.
    server->GetRecords().accounts.WriteUserData(id, "PlayerData", older.ToJson());
    game->Start();
    // The offer was announced in the run before, and that is remembered, so the patch notes have
    // the screen.
    EXPECT_FALSE(game->IsShown("gemshop-btn"));
    EXPECT_TRUE(game->IsShown("PatchNotes"));
}

}  // namespace
}  // namespace game
