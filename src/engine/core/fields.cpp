/*
 * Carries a type's described fields to and from a JSON object, and converts the basic types that
 * such fields are made of. Construction checks the source, each described field then passes
 * through `Visit`, and `Finish` reports the keys left over. The read options decide how much is
 * forgiven: a lenient read keeps the old value for a missing key, a strict one refuses unknown
 * keys, and a complete one refuses gaps and repeats. Failures travel as `JsonError`, gaining a
 * path step at each level they pass.
 */
#include "engine/core/fields.h"

#include <fmt/core.h>

#include <cmath>
#include <unordered_set>

#include "engine/core/text.h"

namespace engine {
namespace {

// All numbers are converted before the caller assigns any, so a bad list leaves its value
// untouched.
template <class T, std::size_t Count>
std::array<T, Count> ReadNumbers(const Json& json) {
    if (json.Items().size() != Count) throw JsonError(fmt::format("expected a list of {} numbers", Count));
    std::array<T, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) FromJson(json.Items()[i], numbers[i]);
    return numbers;
}

}  // namespace

// Keeps a pointer to the source, which must outlive this object. A source that is not an object is
// refused here, whatever the options, because `Members` throws.
Fields::Fields(const Json& source, const ReadOptions& options) : _source(&source), _options(options) {
    const std::size_t count = source.Members().size();
    // One flag for each member, at the same index. Without strict reading the list stays empty,
    // which turns `Ignore` and `Finish` into loops over nothing.
    if (options.strict) _seen.resize(count);
    if (!options.complete) return;
    // A damaged file may hold any number of keys, so they are not compared each with each.
    std::unordered_set<std::string_view> keys;
    keys.reserve(count);
    for (const auto& member : source.Members()) {
        if (!keys.insert(member.key).second) throw JsonError(fmt::format("the key \"{}\" is repeated", member.key));
    }
}

void Fields::Visit(std::string_view key, void* value, Reader read, Writer write, bool required) {
    if (!IsReading()) {
        // Members are appended in the order of the calls, without a search for the key, so a
        // description must name each key once.
        if (Json json = write(value); !json.IsNull()) _target->Members().push_back({std::string(key), std::move(json)});
        return;
    }
    // Marked before reading, since the key is known even if its value turns out to be null.
    Ignore(key);
    // An absent key and a null one both give null here; `Find` tells them apart below.
    const Json& json = (*_source)[key];
    try {
        if (!json.IsNull()) {
            read(json, value, _options);
        } else if (required || (_options.complete && _source->Find(key))) {
            // No writer puts a null in a record: it leaves out what holds nothing.
            throw JsonError(_source->Find(key) ? "is null" : "is missing");
        }
    } catch (JsonError& error) {
        // Each enclosing object adds its own key in front: a problem in `size` inside `icon` ends
        // up as "icon.size".
        error.PrependPath(key);
        throw;
    }
}

// Does nothing while writing, so a description can hold its checks beside its fields.
void Fields::Check(bool condition, std::string_view problem) const {
    if (IsReading() && !condition) throw JsonError(std::string(problem));
}

// Marks only the first member of that name. A repeat stays unmarked, and `Finish` then reports it.
void Fields::Ignore(std::string_view key) {
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        if (_source->Members()[i].key != key) continue;
        _seen[i] = true;
        return;
    }
}

void Fields::Finish() const {
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        if (!_seen[i]) throw JsonError(fmt::format("unknown or repeated key \"{}\"", _source->Members()[i].key));
    }
}

int detail::ReadEnum(const Json& json, const EnumTable& table, const ReadOptions& options) {
    if (!json.IsString()) {
        int value = 0;
        FromJson(json, value);
        // Outside a complete source, a number without a name is accepted and passed on as it is.
        if (options.complete &&
            std::ranges::none_of(table.Entries(), [&](const auto& entry) { return entry.value == value; }))
            throw JsonError(fmt::format("{} names nothing", value));
        return value;
    }
    // Names go first, so a text of digits is taken as a number only when no entry bears that name.
    if (const auto value = table.ValueOf(json.AsString())) return *value;
    // A map key without a name is written as its number.
    if (const auto value = TryParse<int>(json.AsString())) return *value;
    throw JsonError(fmt::format("unknown name \"{}\"", json.AsString()));
}

int detail::ReadIntegerKey(const std::string& key) {
    if (const auto value = TryParse<int>(key)) return *value;
    throw JsonError(fmt::format("the key \"{}\" is not a whole number", key));
}

void Codec<bool>::Read(const Json& json, bool& value, const ReadOptions&) {
    value = json.AsBool();
}
Json Codec<bool>::Write(const bool& value) {
    return value;
}

// `AsInt64` also takes a real number with a whole value, so 3.0 reads as 3 while 3.5 is refused.
void Codec<int>::Read(const Json& json, int& value, const ReadOptions&) {
    const std::int64_t wide = json.AsInt64();
    // The cast would silently change a number that does not fit.
    if (!std::in_range<int>(wide)) throw JsonError("the number is out of range");
    value = static_cast<int>(wide);
}
Json Codec<int>::Write(const int& value) {
    return value;
}

void Codec<std::int64_t>::Read(const Json& json, std::int64_t& value, const ReadOptions&) {
    value = json.AsInt64();
}
Json Codec<std::int64_t>::Write(const std::int64_t& value) {
    return value;
}

void Codec<float>::Read(const Json& json, float& value, const ReadOptions& options) {
    constexpr double Largest = std::numeric_limits<float>::max();
    // No writer of a complete source emits a number past the range of a float, where sums stop. The largest float is
    // written in its shortest text, which reads a little above it: up to half a step past it, a number is that float.
    constexpr double HalfStep = 0x1p103;
    if (options.complete && std::abs(json.AsDouble()) >= Largest + HalfStep)
        throw JsonError("the number is out of range");
    // A lenient read turns 1e39 into the largest float. Casting a double beyond the range of a
    // float would be undefined.
    value = static_cast<float>(Clamp(json.AsDouble(), -Largest, Largest));
}
Json Codec<float>::Write(const float& value) {
    return value;
}

void Codec<double>::Read(const Json& json, double& value, const ReadOptions&) {
    value = json.AsDouble();
}
Json Codec<double>::Write(const double& value) {
    return value;
}

void Codec<std::string>::Read(const Json& json, std::string& value, const ReadOptions&) {
    value = json.AsString();
}
Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

// Keeps the subtree as it stands, for a field whose shape is not fixed here.
void Codec<Json>::Read(const Json& json, Json& value, const ReadOptions&) {
    value = json;
}
Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, const ReadOptions&) {
    const auto [x, y] = ReadNumbers<float, 2>(json);
    value = {x, y};
}
Json Codec<Vec2>::Write(const Vec2& value) {
    return Json::Array({value.x, value.y});
}

void Codec<Cell>::Read(const Json& json, Cell& value, const ReadOptions&) {
    const auto [x, y] = ReadNumbers<int, 2>(json);
    value = {x, y};
}
Json Codec<Cell>::Write(const Cell& value) {
    return Json::Array({value.x, value.y});
}

void Codec<Rect>::Read(const Json& json, Rect& value, const ReadOptions&) {
    const auto [x, y, width, height] = ReadNumbers<float, 4>(json);
    value = {x, y, width, height};
}
Json Codec<Rect>::Write(const Rect& value) {
    return Json::Array({value.x, value.y, value.width, value.height});
}

void Codec<Color>::Read(const Json& json, Color& value, const ReadOptions&) {
    const auto color = Color::Parse(json.AsString());
    // The value is assigned only after a successful parse, so a bad text leaves the old colour.
    if (!color) throw JsonError("expected a colour such as \"#f08a3c\"");
    value = *color;
}
Json Codec<Color>::Write(const Color& value) {
    // Alpha is clamped so that it takes exactly two digits: 0 gives "00" and 1 gives "FF", while
    // an unclamped 2 would give 510, the three digits "1FE".
    return fmt::format("#{}{:02X}", value.ToHex(), RoundToInt(Clamp01(value.a) * 255));
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, const ReadOptions&) {
    const auto date = DateTime::Parse(json.AsString());
    if (!date) throw JsonError("expected a date such as \"2026-03-01T12:00:00Z\"");
    value = *date;
}
Json Codec<DateTime>::Write(const DateTime& value) {
    return value.ToString();
}

}  // namespace engine
