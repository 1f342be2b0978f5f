#pragma once

#include <string>
#include <vector>

/// What `content-check` proves about the game as a whole. Each function expects content that loads without problems,
/// and answers one line for each fault, starting with its file.
namespace content_check {

/// Starting from a new game, every scene can be entered and left, every enemy and node met, every quest finished,
/// every recipe made and everything tradable obtained. Only the last may rely on the store.
std::vector<std::string> ProveReachable();
/// In each scene, the hero can walk from the spawn point to every enemy, node, character and portal.
std::vector<std::string> ProveWalkable();
/// No two assets share an identifier that saves or services know them by.
std::vector<std::string> ProveIdsUnique();
/// The content uses every kind of tradable, unlock condition, perk, bonus and achievement condition.
std::vector<std::string> ProveKindsUsed();

/// Every card stands in a set that is collected, and every enemy's card in the database of enemies.
std::vector<std::string> ProveCardsListed();

std::vector<std::string> ProveAll();

}  // namespace content_check
