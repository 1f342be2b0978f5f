/*
 * Names items by guid so that a quest script can hand one constant to a goal, as in
 * Held(SharpStick), and also to a lesson, as BasicVest is, which keeps what is counted and what is
 * pointed at in step. The constants are inline constexpr, so several sources can include them
 * without duplicate definitions.
 */
#pragma once

/// The guids of the items that quest scripts count or point at.
namespace game::quest_items {

inline constexpr char AshWood[] = "360769f9-a914-487c-b92a-3dbee820f849";
inline constexpr char BasicVest[] = "d981a507-783f-4fd7-bfcb-a9fd77e8ed4d";
inline constexpr char BronzePickaxe[] = "a36efc3c-9678-4613-8cda-b102e55fe714";
inline constexpr char CopperBar[] = "a2c2763e-7670-4cd6-a634-0ffad3cddaf3";
inline constexpr char CopperBoots[] = "0764c550-b308-4365-9271-8bf8dbfe949a";
inline constexpr char CopperOre[] = "5871626d-c8ad-47c0-b404-d45fbb7877d8";
inline constexpr char Necklace[] = "e1661c67-3ef7-4abd-8a71-e2d851b40ebe";
inline constexpr char SharpStick[] = "f2bf27ef-f604-4f8d-a10e-4161d7f1d087";
inline constexpr char SlimeDrop[] = "c33429cb-ea06-43b0-a213-db0cbb47b55d";
inline constexpr char Straw[] = "9950b3bd-4f6d-444c-b6b8-80f577ccf226";
inline constexpr char TownTeleport[] = "1dfa73c4-4a2d-4c91-a405-1121cdb4186a";
/// One for each class.
inline constexpr const char* CopperWeapons[] = {"7271edd7-548f-4480-906c-81dbcbb2ce46",
                                                "29090722-b1cb-4f2b-8fc6-5c97e46bfa12",
                                                "48640cc3-b770-4f91-add7-0ad871dfc7e7"};

}  // namespace game::quest_items
