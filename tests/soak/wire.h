#pragma once

#include <optional>
#include <string>

namespace platform {
class RoomClient;
}

namespace soak {

/// Sends the bytes to a port on loopback. A stream's answer is read to its end; there is none when the server hangs.
std::optional<std::string> Send(int socketType, int port, const std::string& bytes, bool hangUp = false);

/// A packet from a peer in the game's room: what reads as a message the peer sends as such, the rest goes to the
/// server's port as it is. Answers whether it was a message.
bool SayInRoom(platform::RoomClient& peer, int port, const std::string& packet);

/// A request with the tokens and ids of one run in it, and the same with names in their place, which a later run fills
/// in with its own.
struct Secrets {
    std::string session, identity, bystander;

    std::string Hide(std::string request) const;
    std::string Fill(std::string request) const;
};

}  // namespace soak
