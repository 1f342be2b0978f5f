#include <cstdlib>
#include <filesystem>

#include "foundation/fixtures.h"
#include "ports/backend_account.h"
#include "server/certificate.h"
#include "server/server.h"

namespace game {

namespace {

/// What the analytics of the game in that folder recorded.
std::string Analytics(const std::string& folder) {
    std::string recorded;
    for (const auto& file : std::filesystem::directory_iterator(folder + "/telemetry")) {
        recorded += engine::ReadFile(file.path()).value_or("");
    }
    return recorded;
}

// A server that is tried out before it has a public certificate: the title says what is wrong, and trusting its
// certificate in the way that the server's notes say lets the game in.
TEST(Certificate, AnUntrustedCertificateIsToldAsSuchAndTrustingItLetsTheGameIn) {
    const support::TemporaryFolder serverFolder, device;
    const std::string pem = serverFolder.Path() + "/server.pem";
    server_tests::WriteCertificate(pem, "localhost");
    const server::Server server({.dataFolder = serverFolder.Path(), .certificateFile = pem, .keyFile = pem});
    const std::string url = "https://localhost:" + std::to_string(server.Port());
    // Told apart from a server that does not answer, which is a matter of the connection.
    const struct {
        std::string url, said, recorded;
    } cases[] = {
        {url, "The server's certificate is not trusted.", "UntrustedCertificate"},
        {"https://localhost:9", "Please check your connection.", "Unreachable"},
    };
    for (const auto& [serverUrl, said, recorded] : cases) {
        SCOPED_TRACE(serverUrl);
        const support::TemporaryFolder elsewhere;
        playtest::Options options = InFolder(elsewhere);
        options.serverUrl = serverUrl;
        playtest::Driver game(options);
        game.UntilShown("new-game-button");
        game.Tap("new-game-button");
        game.UntilShown("retry-container");
        EXPECT_EQ(game.TextOf("retry-reason"),
                  "Your game could not be fetched from the server at " + serverUrl + ".\n" + said);
        EXPECT_THAT(Analytics(elsewhere.Path()), testing::HasSubstr("\"" + recorded + "\""));
    }

    playtest::Options options = InFolder(device);
    options.serverUrl = url;
    // As the notes on the server say, for a certificate that the system's store does not hold.
    setenv("SSL_CERT_FILE", pem.c_str(), 1);
    {
        playtest::Driver game(options);
        game.UntilShown("new-game-button");
        game.Tap("new-game-button");
        game.Until("the login", [] { return IBackendAccount::Instance->HasPlayFabAuth(); });
        EXPECT_FALSE(game.IsShown("retry-container"));
    }
    unsetenv("SSL_CERT_FILE");
}

}  // namespace

}  // namespace game
