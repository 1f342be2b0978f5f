#include "content_check/proofs.h"

#include "content_check/access_rules.h"

namespace content_check {

std::vector<std::string> ProveReachable() {
    AccessRules rules;
    AddSceneRules(rules);
    AddQuestRules(rules);
    AddAccountRules(rules);
    return rules.Unmet();
}

std::vector<std::string> ProveAll() {
    std::vector<std::string> problems;
    for (const auto prove : {ProveIdsUnique, ProveKindsUsed, ProveCardsListed, ProveWalkable, ProveReachable}) {
        for (std::string& problem : prove()) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace content_check
