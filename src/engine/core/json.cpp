/*
 * Holds a JSON value of any kind, gives checked access to it and writes it out as compact text.
 * The kind decides which of the storage fields counts, and the accessors throw `JsonError` when
 * asked for another kind. Looking up a key is more lenient: it finds nothing in a value that is
 * not an object. Members stay in a list in insertion order, so a lookup is a linear search and the
 * output keeps that order.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

const char* Describe(Json::Kind kind) {
    switch (kind) {
        case Json::Kind::Null: return "null";
        case Json::Kind::Bool: return "true or false";
        case Json::Kind::Integer: return "a whole number";
        case Json::Kind::Float:
        case Json::Kind::Double: return "a number";
        case Json::Kind::String: return "a text";
        case Json::Kind::Array: return "a list";
        case Json::Kind::Object: break;
    }
    return "an object";
}

/// The length of the well-formed UTF-8 sequence of two bytes or more that starts the text, or 0.
std::size_t SequenceLength(std::string_view text) {
    const unsigned char lead = text[0];
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    // Leads 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 only codes past
    // the end of Unicode.
    if (lead < 0xc2 || lead > 0xf4 || text.size() < length) return 0;
    // Keeps the payload bits of the lead. For e2 82 ac the code goes from 0x2 to 0x82 to 0x20ac.
    unsigned code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xc0) != 0x80) return 0;
        code = code << 6 | (text[i] & 0x3f);
    }
    const unsigned lowest = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
    // Refuses codes written in more bytes than they need, and surrogates: ed a0 80 decodes to
    // 0xd800 and gives 0.
    return code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ? 0 : length;
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += text[i];
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            out += fmt::format("\\u{:04x}", c);
        } else if (c < 0x80) {
            out += text[i];
        } else if (const std::size_t length = SequenceLength(text.substr(i))) {
            out += text.substr(i, length);
            // The loop's own step passes the last byte of the sequence.
            i += length - 1;
        } else {
            out += "\\ufffd";  // A stray byte would make the whole document unreadable.
        }
    }
    out += '"';
}

// Writes the shortest text that reads back as the same value of this type. JSON has no infinity or
// NaN, so these become 0.
template <class Real>
void WriteReal(std::string& out, Real value) {
    char buffer[32];
    const std::string_view text(buffer,
                                std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0).ptr);
    out += text;
    // Marks a whole value as a real number: 3 is written "3.0", while "1e+20" stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Write(std::string& out, const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: out += "null"; break;
        case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
        case Json::Kind::Integer: out += std::to_string(json.AsInt64()); break;
        // Narrowed back to a float first, so that 0.1f gives "0.1" and not the long digits of its
        // double.
        case Json::Kind::Float: WriteReal(out, static_cast<float>(json.AsDouble())); break;
        case Json::Kind::Double: WriteReal(out, json.AsDouble()); break;
        case Json::Kind::String: WriteString(out, json.AsString()); break;
        case Json::Kind::Array:
            out += '[';
            for (const char* separator = ""; const Json& item : json.Items()) {
                // Gives nothing before the first item and a comma before each later one.
                out += std::exchange(separator, ",");
                Write(out, item);
            }
            out += ']';
            break;
        case Json::Kind::Object:
            out += '{';
            for (const char* separator = ""; const auto& [key, value] : json.Members()) {
                out += std::exchange(separator, ",");
                WriteString(out, key);
                out += ':';
                Write(out, value);
            }
            out += '}';
            break;
    }
}

}  // namespace

// Called from the innermost level outwards: "x" and then "size" give "size.x". The text is rebuilt
// from the bare problem each time, so steps do not pile up in it.
void JsonError::PrependPath(std::string_view step) {
    _path = std::string(step) + (_path.empty() ? "" : ".") + _path;
    _text = _path + ": " + _problem;
}

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(float value) : _kind(Kind::Float), _real(value) {}
Json::Json(double value) : _kind(Kind::Double), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
// Without this overload a text literal would convert to `bool`, as a pointer does.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = std::move(items);
    return json;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::initializer_list<Member> members) {
    Json json;
    json._kind = Kind::Object;
    json._members = members;
    return json;
}

std::string Json::Dump() const {
    std::string out;
    Write(out, *this);
    return out;
}

void Json::Expect(Kind kind) const {
    if (_kind != kind) throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(_kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

std::int64_t Json::AsInt64() const {
    // Accepts a real number with a whole value, so 3.0 gives 3. Past 2^53 doubles skip whole
    // numbers, so a larger one falls through to `Expect` and throws, as 3.5 does.
    if (IsNumber() && _kind != Kind::Integer && _real == std::floor(_real) && std::abs(_real) <= 0x1p53) {
        return static_cast<std::int64_t>(_real);
    }
    Expect(Kind::Integer);
    return _integer;
}

double Json::AsDouble() const {
    // This call is only made to throw: the kind is not a number, so it cannot match.
    if (!IsNumber()) Expect(Kind::Double);
    return _kind == Kind::Integer ? static_cast<double>(_integer) : _real;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _text;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return _items;
}

const std::vector<Json>& Json::Items() const {
    // The cast only shares the check; the list is handed back as const.
    return const_cast<Json*>(this)->Items();
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return _members;
}

const std::vector<Json::Member>& Json::Members() const {
    return const_cast<Json*>(this)->Members();
}

// Answers null for a value that is not an object, without throwing. Of repeated keys it finds the
// first. Adding or removing members can make the pointer invalid.
Json* Json::Find(std::string_view key) {
    for (Member& member : _members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

const Json* Json::Find(std::string_view key) const {
    return const_cast<Json*>(this)->Find(key);
}

const Json& Json::operator[](std::string_view key) const& {
    // One lasting null stands for whatever is absent, so lookups can be chained: `json["a"]["b"]`
    // gives null even when "a" is missing.
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

// A temporary hands its member over by value, since a reference into it would dangle.
Json Json::operator[](std::string_view key) && {
    Json* value = Find(key);
    return value ? std::move(*value) : Json();
}

// Replaces the first member of that name in place, keeping its position, or appends a new one. On
// a value that is not an object, `Members` throws. The reference holds until the member list
// changes.
Json& Json::Set(std::string_view key, Json value) {
    if (Json* present = Find(key)) return *present = std::move(value);
    Members().push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

void Json::Remove(std::string_view key) {
    // Takes out every member of that name, repeats included.
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
}

void Json::Push(Json item) {
    Items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Numbers of different kinds compare by value, so 1 equals 1.0.
    if (_kind != other._kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // The lists compare in order: two objects with the same members in a different order are not
    // equal.
    return _integer == other._integer && _real == other._real && _text == other._text && _items == other._items &&
           _members == other._members;
}

}  // namespace engine
