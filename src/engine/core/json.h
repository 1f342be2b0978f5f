#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Malformed JSON, or a value that does not fit its field. It gathers the path to that value on its way out.
class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem) : _problem(std::move(problem)), _text(_problem) {}
    void PrependPath(std::string_view step);
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _problem, _path, _text;
};

/// A JSON value. Objects keep their key order. Reading it as the wrong kind throws `JsonError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, Double, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    /// Refuses more than 64 levels of nesting. Errors give the line.
    static Json Parse(std::string_view text);
    /// On one line. A number that is not finite is written as 0.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float || _kind == Kind::Double; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// A null value when this is no object or lacks the key.
    const Json& operator[](std::string_view key) const&;
    /// Of a value that is about to go, such as a parse's, the member itself, so that no reference outlives its value.
    Json operator[](std::string_view key) &&;
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;
    bool operator==(const Member&) const = default;
};

}  // namespace engine
