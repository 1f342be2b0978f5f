#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Waits until the condition holds or the time is up, and says whether it holds. For other threads and programs, whose
/// pace a machine busy with other tests sets; a test that fails here fails instead of hanging. The condition is asked
/// again after each `pace`.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30),
               std::chrono::microseconds pace = std::chrono::microseconds(200));

}  // namespace support
