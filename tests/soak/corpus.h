#pragma once

#include <string>
#include <vector>

namespace soak {

/// Inputs on which a fuzzer once failed, kept as files in tests/soak/corpus/KIND/ so that every run replays them.
/// A kind is one fuzzer's folder: "save", "legacy", "time", "request" or "room".
class Corpus {
public:
    /// Writes the input into its kind's folder, named by its content, and answers the file's path.
    static std::string Keep(const std::string& kind, const std::string& bytes);
    /// The files of a kind, in the order of their names.
    static std::vector<std::string> Files(const std::string& kind);
    /// A test's name for a file: its name, with what a test name cannot hold made into '_'.
    static std::string CaseName(const std::string& file);
};

/// Keeps an input in the corpus if the test fails, or an exception leaves, while this lives.
class KeepOnFailure {
public:
    /// The input is read when this ends, so it may still change.
    KeepOnFailure(std::string kind, const std::string& input);
    KeepOnFailure(const KeepOnFailure&) = delete;
    ~KeepOnFailure();

private:
    std::string _kind;
    const std::string& _input;
    int _parts;
    int _exceptions;
};

}  // namespace soak
