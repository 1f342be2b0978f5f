#pragma once

#include <atomic>

#include "engine/core/worker.h"
#include "platform/time_socket.h"

namespace platform {

/// Asks a real time server, off the main thread. Destroying it cuts a wait short.
class UdpTimeSocket final : public TimeSocket, private engine::Object {
public:
    ~UdpTimeSocket() override { _cancelled = true; }

    void Exchange(const std::string& host, int port, Datagram request, std::chrono::milliseconds stepTimeout,
                  Reply<Datagram> reply) override;

private:
    std::atomic<bool> _cancelled = false;
    engine::Worker _worker;
};

}  // namespace platform
