#pragma once

#include "engine/core/enum_names.h"

namespace game {

/// Identifies a quest's script: the story, the daily quests from 10000, and the second story line from 20001.
NAMED_ENUM(QuestsNames, Q0killboars = 0, Q1leveluptalent = 1, Q2equipweapon = 2, Q3levelupweapon = 3, Q4equiphat = 4,
           Q1killboars = 5, Q6reachslime = 6, Q7equipaxe = 7, Q8chopash = 8, Q9killslime = 9, Q2reachtown = 10,
           Q11craftchestarmor = 11, Q12reachcrabs = 12, Q13equippickaxe = 13, Q5minecopper = 14, Q6smeltcopper = 15,
           Q7craftcopperboots = 16, Q17reachcombatlevel = 17, Q8killpebbles = 18, Q9leveluplibrarian = 19,
           Q21buynecklace = 21, Q22killrats = 22, Q11killboss = 23, Q12gotown = 24, Q25reachtown2 = 25,
           Q16towerlevel = 26, Q4lootfromslime = 27, Q3craftweapon = 28, Q10usetimeskip = 29, Q30minetin = 30,
           Q17lootgnolls = 31, Q18reachlevel = 32, Q19craftbronzepickaxe = 33, Q21towerlevel = 34, Q20lootfrombats = 35,
           Q22equipupgradedweapon = 36, Q23leveluplibrarian = 37, Q24lootfireelementals = 38, Q25killbossdragon = 39,
           Q13craftcopperweapon = 40, Q14equipupgradedweapon = 41, Q15reachlevel = 42, Q21z2reachlevel = 43,
           Q18towerlevel = 44, D0killanymob = 10000, D1minecopper = 10001, D2login = 10002, D3spendenergy = 10003,
           DAniversaryEvent = 10004, Qa2q1lightthebonfire = 20001, Qa2q2chopironwood = 20002, Qa2q3levelupash = 20003,
           Qa2q4helmetcard = 20004, Qa2q5reachcombatlevel = 20005, Qa2q6killboss = 20006, Qa2q7sacrificeSoul = 20007,
           Qa2q8BonfireSacrifices = 20008, Qa2q9reachcombatlevel = 20009, Qa2q10killboss = 20010);

}  // namespace game
