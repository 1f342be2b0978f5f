/*
 * Makes the names of scene rooms and recognises them again. `SceneOfRoom` accepts just the forms
 * that `SceneRoomName` gives for 0 to 99 or no number.
 */
#include "platform/protocol/scene_rooms.h"

#include <algorithm>
#include <charconv>

namespace platform::room {
namespace {

constexpr std::string_view Infix = "_Room";

/// As the game writes them: none, or a number in range without leading zeros.
bool IsRoomNumber(std::string_view digits) {
    if (digits.empty()) return true;
    // "Town_Room0" passes but "Town_Room07" does not, so each number has one spelling.
    if (digits.size() > 1 && digits[0] == '0') return false;
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    int number = 0;
    // Digits too long for an int give an error here and are refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && number < SceneRoomNumbers;
}

}  // namespace

std::string SceneRoomName(std::string_view scene, std::optional<int> number) {
    std::string name = std::string(scene) + std::string(Infix);
    if (number) name += std::to_string(*number);
    return name;
}

std::optional<std::string_view> SceneOfRoom(std::string_view room) {
    // The last infix counts: "A_Room_Room5" belongs to scene "A_Room". The result points into
    // `room` and must not outlive its text.
    const std::size_t infix = room.rfind(Infix);
    if (infix == std::string_view::npos || infix == 0 || !IsRoomNumber(room.substr(infix + Infix.size()))) {
        return std::nullopt;
    }
    return room.substr(0, infix);
}

}  // namespace platform::room
