/*
 * Spoils sound data for the fuzz tests in two ways. Damaged works on raw bytes, so its result
 * often no longer parses, while Mutate walks down a parsed tree and changes a single spot, so its
 * result gets past a parser to the checks behind it. Every choice comes from the caller's dice,
 * which makes a change repeatable from a seed. Mutate's answer is the path to the spot followed by
 * what happened there, such as "/a/0 = -1".
 */
#include "soak/mutator.h"

#include <limits>

namespace soak {
namespace {

using engine::Json;

Json AwkwardNumber(Dice& dice) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    // Besides the limits of the integer types these probe a float: 3e38 still fits, 1e300 is too
    // large, and 1e-40 is below the smallest normal one.
    const Json numbers[] = {0,         -1,         1,         2,          7,           99,         -1000,
                            1'000'000, -2'000'000, 2'000'000, Int::max(), Int::min(),  -0.001,     0.5,
                            3e38,      -3e38,      1e300,     1e-40,      Long::max(), Long::min()};
    return dice.Among(numbers);
}

std::string AwkwardText(Dice& dice) {
    // The lone null character is built by count, since a literal would end at it and give the
    // empty text again.
    const std::string texts[] = {"",
                                 "0",
                                 "-1",
                                 "2147483647",
                                 "1.0",
                                 "_init",
                                 "unknown",
                                 "../../x",
                                 "{}{0}%s%n",
                                 "' OR 1=1 --",
                                 "<b><color=",
                                 "Ünï 🔥",
                                 std::string(1, '\0'),
                                 std::string(5000, 'w')};
    return dice.Among(texts);
}

Json AnyValue(Dice& dice) {
    // All six are built before one is picked, so a number and a text are rolled whatever the
    // outcome, in the order written.
    const Json values[] = {Json(), true, Json::Array(), Json::Object(), AwkwardNumber(dice), AwkwardText(dice)};
    return dice.Among(values);
}

// Serves both the entries of a list and the members of a record, where a repeat means the same key
// twice. The list must not be empty, which Mutate checks.
template <class T>
std::string MutateList(std::vector<T>& list, Dice& dice) {
    const auto at = list.begin() + dice.Below(list.size());
    if (dice.OneIn(2)) {
        list.erase(at);
        return " lost an entry";
    }
    // A copy, since the inserted value must not refer into the list that is being changed.
    const T repeated = *at;
    list.insert(at, dice.OneIn(4) ? 30 : 1, repeated);
    return " repeats an entry";
}

/// What a writer never makes of a record or a list, though every reader's kinds still fit: it goes null or empty, loses
/// a key, or holds a null.
std::string Reshape(Json& json, Dice& dice) {
    std::vector<Json>* items = json.IsArray() ? &json.Items() : nullptr;
    std::vector<Json::Member>* members = json.IsObject() ? &json.Members() : nullptr;
    switch (dice.Below(4)) {
        // Assigning to the value leaves both pointers above dangling, so each such case returns at
        // once.
        case 0: json = Json(); return " = null";
        case 1: json = items ? Json::Array() : Json::Object(); return " emptied";
        case 2:
            // Only a record with members can lose a key. A list, or an empty record, goes on to
            // the next case, so a list gets a null entry on two rolls of four.
            if (members && !members->empty()) {
                const auto lost = members->begin() + dice.Below(members->size());
                const std::string key = lost->key.substr(0, 40);
                members->erase(lost);
                return " lost the key " + key;
            }
            [[fallthrough]];
        default:
            if (items && !items->empty()) {
                const int index = dice.Below(items->size());
                (*items)[index] = Json();
                return "/" + std::to_string(index) + " = null";
            }
            if (members && !members->empty()) {
                Json::Member& member = (*members)[dice.Below(members->size())];
                member.value = Json();
                return "/" + member.key.substr(0, 40) + " = null";
            }
            json = Json();
            return " = null";
    }
}

}  // namespace

std::string Damaged(std::string bytes, Dice& dice) {
    // The last two begin with zero bytes, at which a plain literal would end, so their length is
    // given.
    const std::string words[] = {
        std::string(4, '\0'), "\xff\xff\xff\xff", "\xff\xff\xff\x7f", {"\0\0\0\x80", 4}, {"\0\0\x80\x7f", 4}};
    // One to three changes, each made to the result of the one before. It stops early once a cut
    // has left nothing, as there is no position left to roll.
    for (int changes = 1 + dice.Below(3); changes > 0 && !bytes.empty(); --changes) {
        const int at = dice.Below(bytes.size());
        switch (dice.Below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, 1 + dice.Below(8)); break;
            case 2: bytes.insert(at, bytes.substr(at, 1 + dice.Below(64))); break;
            case 3:
            // Near the end fewer than four bytes are left to replace, so the text grows: at the
            // last byte, by three.
            case 4: bytes.replace(at, 4, dice.Among(words)); break;
            // The shift binds tighter than the exclusive or, so exactly one bit flips: 'A' (0x41)
            // with bit 1 becomes 'C' (0x43).
            case 5: bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.Below(8)); break;
            default: bytes[at] = static_cast<char>(dice.Below(256));
        }
    }
    return bytes;
}

std::string Mutate(Json& json, Dice& dice) {
    // Now and then at a record or list on the way down, since their shape is what a reader is most sure of.
    if ((json.IsArray() || json.IsObject()) && dice.OneIn(10)) return Reshape(json, dice);
    if (json.IsArray() && !json.Items().empty()) {
        if (dice.OneIn(6)) return MutateList(json.Items(), dice);
        const int index = dice.Below(json.Items().size());
        return "/" + std::to_string(index) + Mutate(json.Items()[index], dice);
    }
    if (json.IsObject() && !json.Members().empty()) {
        if (dice.OneIn(30)) return MutateList(json.Members(), dice);
        // Of two members the larger, since most of what can go wrong lies in the large ones.
        Json::Member* member = &json.Members()[dice.Below(json.Members().size())];
        Json::Member* rival = &json.Members()[dice.Below(json.Members().size())];
        // The second draw wins only when its text is more than four times as long: 500 characters
        // beat 100, but 400 do not. Smaller members thus still get their turn.
        if (rival->value.Dump().size() > 4 * member->value.Dump().size()) member = rival;
        // Taken before a renaming, so that the answer names the old key, and cut short because an
        // earlier renaming may have left one of 5000 characters.
        const std::string step = "/" + member->key.substr(0, 40);
        if (!dice.OneIn(40)) return step + Mutate(member->value, dice);
        member->key = AwkwardText(dice);
        return step + " renamed";
    }
    // Seven times in eight a number or a text keeps its kind, and otherwise it becomes any value.
    // A boolean flips, and an empty list or record, which offers no way down, is replaced like a
    // plain value.
    if (json.IsNumber() && !dice.OneIn(8)) {
        json = AwkwardNumber(dice);
    } else if (json.IsString() && !dice.OneIn(8)) {
        json = AwkwardText(dice);
    } else {
        json = json.IsBool() ? Json(!json.AsBool()) : AnyValue(dice);
    }
    return " = " + json.Dump().substr(0, 30);
}

}  // namespace soak
