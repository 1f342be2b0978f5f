/*
 * Asks a condition again and again until it holds or a steady clock passes the limit; even a limit
 * of zero asks once.
 */
#include "support/wait.h"

#include <thread>

namespace support {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::microseconds pace) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(pace);
    }
    return true;
}

}  // namespace support
