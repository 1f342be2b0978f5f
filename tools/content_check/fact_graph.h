#pragma once

#include <set>
#include <string>
#include <vector>

namespace content_check {

/// Something that a player may come to have or do, in words that a report can show.
using Fact = std::string;
/// Facts that are needed together.
using Needs = std::vector<Fact>;

Needs operator+(Needs needs, const Needs& more);

/// The ways in which facts follow from others. Nothing is ever used up, so one pass to a fixed point finds all that
/// can be reached, and a circle of facts that need each other stays out of reach.
class FactGraph {
public:
    /// One more way to the fact.
    void Allow(Fact fact, Needs needs = {});
    /// Works out all that follows. Call it again after allowing more.
    void Solve();

    bool Holds(const Fact& fact) const { return _holding.contains(fact); }
    /// For a fact that does not hold: what its most nearly open way lacks, or `noWay` when it has none.
    std::string WhyNot(const Fact& fact, const std::string& noWay) const;

private:
    struct Way {
        Fact fact;
        Needs needs;
    };

    Needs Lacking(const Way& way) const;

    std::vector<Way> _ways;
    std::set<Fact> _holding;
};

}  // namespace content_check
