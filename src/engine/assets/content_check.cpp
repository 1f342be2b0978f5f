/*
 * Loads every indexed asset and then validates each, so that Validate runs only after loading has
 * been tried for all. Report turns exceptions and reported problems into lines.
 */
#include "engine/assets/content_check.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

class Report : public Problems {
public:
    void Add(const std::string& problem) override { AddLine(_file + ": " + problem); }

    /// Runs one step of checking an asset.
    template <class Step>
    void Attempt(const std::string& path, Step step) {
        _file = Resources::Instance->FileOf(path);
        try {
            step();
        } catch (const ContentError& error) {
            // A ContentError from Resources::Find already names its file, which may be another
            // asset's; Add would put _file in front.
            AddLine(error.what());
        } catch (const std::exception& error) {
            Add(error.what());
        }
    }

    std::vector<std::string> lines;

private:
    void AddLine(const std::string& line) {
        // Find throws the same stored text again in the second pass, so a failed asset would
        // otherwise be listed twice.
        if (!std::ranges::count(lines, line)) lines.push_back(line);
    }

    std::string _file;
};

}  // namespace

std::vector<std::string> CheckContent() {
    Resources& resources = *Resources::Instance;
    const std::vector<std::string> paths = resources.PathsUnder("");
    Report report;
    for (const std::string& path : paths) report.Attempt(path, [&] { resources.Find(path); });
    for (const std::string& path : paths) {
        report.Attempt(path, [&] {
            // Abstract entries load as null and have nothing to validate.
            if (Asset* asset = resources.Find(path)) asset->Validate(report);
        });
    }
    return report.lines;
}

}  // namespace engine
