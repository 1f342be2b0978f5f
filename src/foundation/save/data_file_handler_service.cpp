/*
 * Turns a save into scrambled hexadecimal text in the data folder and back. SaveModel passes the
 * model's JSON through Crypt and hands the digits to the file writer; Load trims the file's text,
 * undoes the digits with UnCrypt and parses the JSON. A missing file yields null, while text that
 * UnCrypt cannot pair into digits throws, so callers can tell the two apart.
 */
#include "foundation/save/data_file_handler_service.h"

#include <charconv>

#include "engine/core/files.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/save/player_data_model.h"

namespace game {

std::string DataFileHandlerService::Crypt(std::string_view text) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string scrambled;
    scrambled.reserve(text.size() * 2);
    for (const char character : text) {
        // 'A' is 0x41, its complement 0xBE, so it is written as "BE".
        const auto byte = static_cast<unsigned char>(~character);
        scrambled += Digits[byte / 16];
        scrambled += Digits[byte % 16];
    }
    return scrambled;
}

std::string DataFileHandlerService::UnCrypt(std::string_view scrambled) {
    if (scrambled.size() % 2 != 0) throw std::runtime_error("The save has an odd number of digits");
    std::string text;
    text.reserve(scrambled.size() / 2);
    for (std::size_t i = 0; i < scrambled.size(); i += 2) {
        const char* pair = scrambled.data() + i;
        unsigned char byte = 0;
        // The end pointer is compared because from_chars stops quietly at the first bad character:
        // "4G" would otherwise pass as 4. A sign or an "0x" prefix fails here too.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            throw std::runtime_error("The save holds a character that is no hexadecimal digit");
        }
        text += static_cast<char>(~byte);
    }
    return text;
}

bool DataFileHandlerService::IsExist(const std::string& fileName) const {
    return engine::FileExists(GetTotalPath(fileName));
}

void DataFileHandlerService::SaveModel(const PlayerDataModel& model, const std::string& fileName) const {
    // Asked before the write, which creates the file; afterwards every save would look like a
    // repeated one.
    const bool existed = IsExist(fileName);
    engine::WriteFileSafely(GetTotalPath(fileName), Crypt(model.ToJson()));
    if (!existed) AnalyticsSystem::Log(AnalyticsEvent(EventNames::TestNewDataModel));
}

std::shared_ptr<PlayerDataModel> DataFileHandlerService::Load(const std::string& fileName,
                                                              std::vector<std::string>* mended) const {
    const auto scrambled = engine::ReadFile(GetTotalPath(fileName));
    if (!scrambled) return nullptr;
    // A file that someone has opened and saved may have gained a newline or some spaces around the digits.
    const auto first = scrambled->find_first_not_of(" \t\r\n");
    const auto last = scrambled->find_last_not_of(" \t\r\n");
    const std::string_view digits =
        first == std::string::npos ? std::string_view() : std::string_view(*scrambled).substr(first, last - first + 1);
    std::vector<std::string> ignored;
    return PlayerDataModel::FromJsonMended(UnCrypt(digits), mended ? *mended : ignored);
}

}  // namespace game
