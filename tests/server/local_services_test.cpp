/*
 * Checks a sandbox store, a size-capped log and a UDP exchange without starting the test server.
 * The store and the log work in a temporary folder, which for the store is also what links one run
 * of a game to the next. The UDP test plays the remote side itself, with a thread that answers a
 * single datagram.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "platform/hosted/udp_time_socket.h"
#include "platform/local/capped_log.h"
#include "platform/local/sandbox_store.h"
#include "server/server_fixture.h"

namespace server_tests {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// One run of a game that uses the store.
struct Shopper : StoreListener {
    Shopper(const std::string& folder, PurchaseProcessing answer) : store(dialogs, folder), answer(answer) {
        store.Initialize(
            {{"gems", ProductType::Consumable, "Gems", 0.99}, {"pet", ProductType::NonConsumable, "Pet", 5}}, *this);
        // The test reads the deliveries straight after construction, so purchases left over from
        // an earlier run have to arrive within these two rounds.
        engine::Worker::DeliverResults();
        engine::Worker::DeliverResults();
    }

    void Buy(const std::string& id, bool confirm = true) {
        store.InitiatePurchase(id);
        dialogs.Answer(confirm);
        engine::Worker::DeliverResults();
    }

    void OnInitialized(const std::vector<Product>&) override {}
    void OnInitializeFailed(StoreInitializationFailure, const std::optional<std::string>&) override { ADD_FAILURE(); }
    void OnPurchaseFailed(const std::string&, PurchaseFailure reason) override { failures.push_back(reason); }
    // The answer decides the purchase's future: Pending leaves it open to be delivered again in
    // the next run, Complete settles it.
    PurchaseProcessing ProcessPurchase(const Purchase& purchase) override {
        delivered.push_back(purchase.product.id);
        return answer;
    }

    // Declared before the store, whose constructor takes it, so that it is built first and
    // destroyed last.
    SystemDialogs dialogs;
    SandboxStore store;
    PurchaseProcessing answer;
    std::vector<std::string> delivered;
    std::vector<PurchaseFailure> failures;
};

TEST(SandboxStore, APurchaseComesBackUntilConfirmedAndAOneTimeProductSellsOnce) {
    const support::TemporaryFolder folder;
    Shopper first(folder.Path(), PurchaseProcessing::Pending);
    first.Buy("gems", false);
    first.Buy("nothing");
    first.Buy("gems");
    first.Buy("pet");
    first.Buy("pet");
    EXPECT_THAT(first.delivered, ElementsAre("gems", "pet"));
    EXPECT_THAT(first.failures, ElementsAre(PurchaseFailure::UserCancelled, PurchaseFailure::ProductUnavailable,
                                            PurchaseFailure::AlreadyOwned));

    // The first shopper left both purchases pending, so both come back, and this run completes
    // them. The run after it gets just the pet, which is owned for good, while the completed gems
    // are used up. The first shopper still exists here, so its purchases must already be in the
    // folder before its store is destroyed.
    EXPECT_THAT(Shopper(folder.Path(), PurchaseProcessing::Complete).delivered, ElementsAre("gems", "pet"));
    EXPECT_THAT(Shopper(folder.Path(), PurchaseProcessing::Complete).delivered, ElementsAre("pet"));
}

TEST(CappedLog, NeverHoldsMoreThanTwiceItsCap) {
    const support::TemporaryFolder folder;
    CappedLog log(folder.Path() + "/events.jsonl", 500);
    // Even the shortest entry, {"n":0}, takes 7 bytes, so 300 entries need at least 2100, more
    // than two files of 500 can hold: old entries have to go.
    for (int i = 0; i < 300; ++i) log.Append(engine::Json::Object({{"n", i}}));
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_LE(file.file_size(), 500u);
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(UdpTimeSocket, ReturnsTheReplyOrSaysWhichStepTimedOut) {
    const int listener = socket(AF_INET, SOCK_DGRAM, 0);
    // Port 0 lets the system choose a free port, which getsockname then reads back in network byte
    // order.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::jthread answerOnce([listener] {
        sockaddr sender{};
        socklen_t senderSize = sizeof sender;
        char request = 0;
        // One byte of the two-byte request is enough, since what the answer needs is the sender's
        // address.
        recvfrom(listener, &request, 1, 0, &sender, &senderSize);
        sendto(listener, "\x09", 1, 0, &sender, senderSize);
    });

    UdpTimeSocket time;
    const auto ask = [&](std::chrono::milliseconds timeout) {
        return Await<Datagram>([&](auto reply) {
            time.Exchange("127.0.0.1", ntohs(address.sin_port), {1, 2}, timeout, reply);
        });
    };
    // The answer comes when the thread that gives it runs; the limit only ends a hang.
    EXPECT_THAT(*ask(60s), ElementsAre(9));
    // The thread has given its one answer, but the socket is still open, so this datagram is sent
    // and then meets silence.
    EXPECT_EQ(ask(20ms).Error().message, "Receive operation timed out");
    close(listener);
}

}  // namespace
}  // namespace server_tests
