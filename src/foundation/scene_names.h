#pragma once

#include <string_view>

/// The scenes that the rules know by name.
namespace game::scenes {

inline constexpr char PreInit[] = "_preInit";
inline constexpr char Init[] = "_init";
/// Stands for the scene of a hero who has never been placed.
inline constexpr char Nowhere[] = "0";
inline constexpr char Tutorial[] = "0.1";
inline constexpr char Town[] = "1.0";
/// Where a hero starts who skips the tutorial.
inline constexpr char Outskirts[] = "1.2";
inline constexpr char Cellar[] = "1.5";
inline constexpr char FirstBoss[] = "1.7";

constexpr bool IsStartUp(std::string_view name) {
    return name == Init || name == PreInit;
}

}  // namespace game::scenes
