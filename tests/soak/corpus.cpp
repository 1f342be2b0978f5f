#include "soak/corpus.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

namespace soak {
namespace {

namespace fs = std::filesystem;

/// The build names the folder in the checkout, so that what a run finds lands where it can be committed.
/// `HEARTHWARD_CORPUS` names another.
fs::path Folder(const std::string& kind) {
    const char* chosen = std::getenv("HEARTHWARD_CORPUS");
    return fs::path(chosen ? chosen : HEARTHWARD_CORPUS) / kind;
}

/// FNV-1a: the same input always gets the same name, so finding it again adds no file.
std::uint64_t Checksum(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}

const testing::TestResult* CurrentResult() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result() : nullptr;
}

bool FailedSince(const testing::TestResult& result, int part) {
    for (; part < result.total_part_count(); ++part) {
        if (result.GetTestPartResult(part).failed()) return true;
    }
    return false;
}

}  // namespace

std::string Corpus::Keep(const std::string& kind, const std::string& bytes) {
    const fs::path folder = Folder(kind);
    fs::create_directories(folder);
    const fs::path file = folder / fmt::format("found-{:016x}", Checksum(bytes));
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::vector<std::string> Corpus::Files(const std::string& kind) {
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(Folder(kind), missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    std::ranges::sort(files);
    return files;
}

std::string Corpus::CaseName(const std::string& file) {
    std::string name = fs::path(file).filename().string();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

KeepOnFailure::KeepOnFailure(std::string kind, const std::string& input)
    : _kind(std::move(kind)),
      _input(input),
      _parts(CurrentResult() ? CurrentResult()->total_part_count() : 0),
      _exceptions(std::uncaught_exceptions()) {}

KeepOnFailure::~KeepOnFailure() {
    const testing::TestResult* result = CurrentResult();
    if (std::uncaught_exceptions() == _exceptions && !(result && FailedSince(*result, _parts))) return;
    try {
        fmt::print(stderr, "The failing input is kept as {}\n", Corpus::Keep(_kind, _input));
    } catch (const std::exception& error) {
        // The failure itself is what matters; it is reported whether or not its input could be kept.
        fmt::print(stderr, "The failing input could not be kept: {}\n", error.what());
    }
}

}  // namespace soak
