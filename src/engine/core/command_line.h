#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A program's options. It answers `--help`, and refuses a bad option with one line and exit status 2.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// A name without dashes is a required positional argument.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, std::uint64_t& value, const std::string& help);
    /// `read` answers whether the text was acceptable.
    void Add(const std::string& name, std::function<bool(const std::string&)> read, const std::string& help);

    /// The status to exit with, when the program should not go on.
    std::optional<int> Parse(int argc, char** argv);

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
};

}  // namespace engine
