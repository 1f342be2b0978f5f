/*
 * Carries bytes to a server on loopback and makes recorded requests reusable between runs. Send
 * opens a new socket for each call, while SayInRoom first tries to decode a packet and falls back
 * to Send over UDP when that fails. Hide and Fill substitute the same three pairs in opposite
 * directions, so a request stored with names can go out later with the values of another run.
 */
#include "soak/wire.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "platform/protocol/room_messages.h"
#include "platform/room_client.h"

namespace soak {
namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, so the loop below would never end. Hide passes
    // one whenever a secret is unset.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::optional<std::string> Send(int socketType, int port, const std::string& bytes, bool hangUp) {
    const int link = socket(AF_INET, socketType | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const timeval patience{60, 0};
    setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // This closes the sending half only: the server sees the end of the request, and its answer
    // can still be read.
    if (hangUp) shutdown(link, SHUT_WR);
    std::optional<std::string> answer = "";
    if (socketType == SOCK_STREAM) {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(link, buffer, sizeof buffer)) > 0) answer->append(buffer, count);
        // A read that gets nothing for 60 seconds fails with EAGAIN, and then the part already
        // received is dropped too. After other read errors that part is kept.
        if (count < 0 && errno == EAGAIN) answer.reset();
    }
    close(link);
    return answer;
}

bool SayInRoom(platform::RoomClient& peer, int port, const std::string& packet) {
    using namespace platform::room;
    const auto message = Decode<ClientMessage>(packet);
    if (!message) {
        Send(SOCK_DGRAM, port, packet);
        return false;
    }
    if (const auto* call = std::get_if<Call>(&*message)) peer.Call("", call->viewId, call->method, call->arguments);
    if (const auto* set = std::get_if<SetProperties>(&*message)) peer.SetProperties(set->properties);
    return true;
}

// With the session "ab12", the text "id=ab12" becomes "id={session}", and Fill turns it back.
std::string Secrets::Hide(std::string request) const {
    for (const auto& [secret, name] :
         {std::pair{&session, "{session}"}, {&identity, "{identity}"}, {&bystander, "{bystander}"}})
        request = ReplaceAll(std::move(request), *secret, name);
    return request;
}

std::string Secrets::Fill(std::string request) const {
    for (const auto& [secret, name] :
         {std::pair{&session, "{session}"}, {&identity, "{identity}"}, {&bystander, "{bystander}"}})
        request = ReplaceAll(std::move(request), name, *secret);
    return request;
}

}  // namespace soak
