/*
 * Merges players' properties, and turns room messages into packets and back. `Writer` and `Reader`
 * walk the same `Fields` tuples, recursing through records, lists and variants, so the order of a
 * record's fields is its wire format. A read that fails anywhere returns false up to `Decode`,
 * which then yields nothing. Other source files can use `Encode` and `Decode` just for the types
 * instantiated at the end.
 */
#include "platform/protocol/room_messages.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace platform {

std::optional<std::int32_t> RoomPlayer::Property(std::string_view key) const {
    const auto found = std::ranges::find(properties, key, &RoomProperty::key);
    if (found == properties.end()) return std::nullopt;
    return found->value;
}

// A full list still takes new values for known keys; new keys are then dropped silently, as are
// those longer than `MaxNameBytes`. When a key that fits comes twice in `changes`, the later value
// wins.
void RoomPlayer::Merge(const std::vector<RoomProperty>& changes) {
    for (const RoomProperty& change : changes) {
        const auto found = std::ranges::find(properties, change.key, &RoomProperty::key);
        if (found != properties.end()) {
            found->value = change.value;
        } else if (properties.size() < room::MaxProperties && change.key.size() <= room::MaxNameBytes) {
            properties.push_back(change);
        }
    }
}

}  // namespace platform

namespace platform::room {
namespace {

// The size test leaves `bool` to its own one-byte overload and makes a field of eight bytes fail
// to compile.
template <typename T>
concept Word = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&sizeof(T) == 4;

template <typename T>
concept Record = requires(T& record) {
    record.Fields();
};

/// Numbers and lengths are four bytes, least significant first; truth values and variant indices are one.
class Writer {
public:
    std::string bytes;

    void Write(bool value) { bytes.push_back(value ? 1 : 0); }

    void Write(Word auto value) {
        const auto word = std::bit_cast<std::uint32_t>(value);
        // 258 becomes the bytes 02 01 00 00. A float is sent as its bit pattern.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
    }

    void Write(std::string& text) {
        Write(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }

    template <typename T>
    void Write(std::vector<T>& items) {
        Write(static_cast<std::uint32_t>(items.size()));
        for (T& item : items) Write(item);
    }

    template <typename... Ts>
    void Write(std::variant<Ts...>& choice) {
        // The call argument "ab" becomes 00, then 02 00 00 00, then 61 62: index, length, text.
        bytes.push_back(static_cast<char>(choice.index()));
        std::visit([this](auto& value) { Write(value); }, choice);
    }

    void Write(Record auto& record) {
        // A record without fields adds nothing, so a `Leave` packet is the single index byte 3.
        std::apply([&](auto&... fields) { (Write(fields), ...); }, record.Fields());
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Read(bool& value) {
        const auto byte = Take(1);
        value = byte && byte->front() != 0;
        return byte.has_value();
    }

    template <Word T>
    bool Read(T& value) {
        const auto bytes = Take(4);
        if (!bytes) return false;
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) word |= std::uint32_t{static_cast<unsigned char>((*bytes)[i])} << (8 * i);
        value = std::bit_cast<T>(word);
        return true;
    }

    bool Read(std::string& text) {
        std::uint32_t size = 0;
        if (!Read(size)) return false;
        // The claimed length is checked against the bytes that are left before anything is copied,
        // so a false one allocates nothing.
        const auto bytes = Take(size);
        if (bytes) text = *bytes;
        return bytes.has_value();
    }

    template <typename T>
    bool Read(std::vector<T>& items) {
        std::uint32_t count = 0;
        if (!Read(count)) return false;
        // The count is the sender's claim, so the list grows only as items really arrive.
        for (; count > 0; --count) {
            if (!Read(items.emplace_back())) return false;
        }
        return true;
    }

    template <typename... Ts>
    bool Read(std::variant<Ts...>& choice) {
        const auto tag = Take(1);
        if (!tag) return false;
        int index = 0;
        // `index` counts through the alternatives until it equals the tag: tag 2 fills the third.
        // If that read fails, no later alternative matches, so the result is false, as for a tag
        // past the last.
        return ((tag->front() == index++ && Read(choice.template emplace<Ts>())) || ...);
    }

    bool Read(Record auto& record) {
        return std::apply([&](auto&... fields) { return (Read(fields) && ...); }, record.Fields());
    }

private:
    // Returns a view into the caller's bytes, not a copy, and consumes nothing when too few are
    // left.
    std::optional<std::string_view> Take(std::size_t size) {
        if (size > _rest.size()) return std::nullopt;
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    std::string_view _rest;
};

}  // namespace

// Takes a copy because `Fields` is not const and ties mutable references.
template <typename Message>
std::string Encode(Message message) {
    Writer writer;
    writer.Write(message);
    return std::move(writer.bytes);
}

template <typename Message>
std::optional<Message> Decode(std::string_view bytes) {
    Reader reader(bytes);
    Message message;
    if (!reader.Read(message) || !reader.AtEnd()) return std::nullopt;
    return message;
}

template std::string Encode(ClientMessage);
template std::string Encode(ServerMessage);
template std::string Encode(Credentials);
template std::optional<ClientMessage> Decode(std::string_view);
template std::optional<ServerMessage> Decode(std::string_view);
template std::optional<Credentials> Decode(std::string_view);

}  // namespace platform::room
