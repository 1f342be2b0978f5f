#include "content_check/fact_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace content_check {

Needs operator+(Needs needs, const Needs& more) {
    needs.insert(needs.end(), more.begin(), more.end());
    return needs;
}

void FactGraph::Allow(Fact fact, Needs needs) {
    _ways.push_back({std::move(fact), std::move(needs)});
}

void FactGraph::Solve() {
    for (bool grew = true; grew;) {
        grew = false;
        for (const Way& way : _ways) {
            if (!Holds(way.fact) && Lacking(way).empty()) grew |= _holding.insert(way.fact).second;
        }
    }
}

std::string FactGraph::WhyNot(const Fact& fact, const std::string& noWay) const {
    std::optional<Needs> least;
    for (const Way& way : _ways) {
        if (way.fact != fact) continue;
        const Needs lacking = Lacking(way);
        if (!least || lacking.size() < least->size()) least = lacking;
    }
    return least ? fmt::format("it needs {}", fmt::join(*least, " and ")) : noWay;
}

Needs FactGraph::Lacking(const Way& way) const {
    Needs lacking;
    std::ranges::copy_if(way.needs, std::back_inserter(lacking), [this](const Fact& need) { return !Holds(need); });
    return lacking;
}

}  // namespace content_check
