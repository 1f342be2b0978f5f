/*
 * Turns JSON text into a `Json` tree by letting nlohmann's SAX parser call a builder for each
 * value, key and bracket. Containers still being filled wait on a stack, outermost first; a
 * finished one is popped and added to the one beneath, or becomes the result when none is left.
 * Failures leave as a `JsonError` thrown straight through the parser.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

/// Builds a `Json` from the parser's callbacks.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Beyond the signed range a double keeps the size and may lose low digits:
        // 9223372036854775808 becomes a Double instead of wrapping to a negative.
        if (value > std::numeric_limits<std::int64_t>::max()) return Add(static_cast<double>(value));
        return Add(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        // The value stays null until the next `Add` or `Close` fills it. A repeated key is
        // appended as a second member.
        _open.back().Members().push_back({std::move(name), {}});
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Keeps "line 3, column 7: syntax error ..." and drops the quoted input, which may hold a secret.
        std::string message = error.what();
        const std::size_t line = message.find("line ");
        // An overflow such as 1e999 is reported without a line, and its message quotes the input,
        // so a fixed text replaces it.
        if (line == std::string::npos) throw JsonError("a number is out of range");
        throw JsonError(message.substr(line, message.find("; last read") - line));
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Push(std::move(value));
        } else {
            _open.back().Members().back().value = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // Tested before the push, so 64 containers may be open and the 65th throws.
        if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // Must leave the stack before `Add`, which takes the back of the stack as the parent.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

}  // namespace engine
