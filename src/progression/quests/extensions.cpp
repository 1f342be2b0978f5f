/*
 * Turns a written quest name into the form in which `QuestsNames` values are spelled.
 */
#include "progression/quests/extensions.h"

namespace game::Extensions {

std::string ToPascal(std::string_view text) {
    std::string pascal;
    bool startsWord = true;
    for (const char character : text) {
        const bool isLower = character >= 'a' && character <= 'z';
        if (character == ' ') {
            startsWord = true;
        } else if (isLower || (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
            // Dropped characters do not end a word, and later letters keep their case: "kill bob's
            // rats 2x" becomes "KillBobsRats2x".
            pascal += startsWord && isLower ? static_cast<char>(character - 'a' + 'A') : character;
            startsWord = false;
        }
    }
    return pascal;
}

}  // namespace game::Extensions
