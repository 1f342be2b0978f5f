/*
 * Turns a quest's name into its script: a goal that measures and a guide that leads. ScriptOf is
 * the table behind both public functions, so the subject that SubjectOf reports is the one the
 * running script has. MakeQuestLogic wraps an entry in a ScriptedQuestLogic. On a tick the log
 * calls Logic while the quest is short of its goal and OnFinish once it is complete, and the
 * wrapper passes these on to the goal and to whichever guide parts are set.
 */
#include "progression/quests/quest_scripts.h"

#include "foundation/quests_names.h"
#include "progression/quests/quest_goals.h"
#include "progression/quests/quest_guides.h"
#include "progression/quests/quest_items.h"
#include "progression/quests/quest_logic.h"
#include "progression/tutorial/commands.h"

namespace game {

namespace {

using namespace quest_goals;
using namespace quest_guides;
using namespace quest_items;
namespace subjects = quest_subjects;

/// All that tells one script from another.
struct Script {
    // Required: Logic calls its tick without a check, whereas each part of the guide is tested
    // first.
    Goal goal;
    Guide guide{};
};

class ScriptedQuestLogic : public QuestLogic {
public:
    ScriptedQuestLogic(QuestsNames name, Script script) : QuestLogic(name), _script(std::move(script)) {}

    void OnAccept(bool completedOnMain) override {
        // Calling an empty std::function throws, and many entries leave this part unset, hence the
        // test here and in the two methods below.
        if (_script.guide.accept) _script.guide.accept(completedOnMain);
    }
    void Logic() override {
        // The goal goes first, as it may change the progress that ProgressValue hands to the guide
        // right after.
        _script.goal.tick(*this);
        if (_script.guide.lead) _script.guide.lead(ProgressValue());
    }
    void OnFinish() override {
        if (_script.guide.finish) _script.guide.finish();
    }

private:
    Script _script;
};

Lesson Portal(std::string instructions = {}) {
    return std::make_shared<InteractWithGameObjectCommand>("Portal", std::move(instructions));
}

/// Points at the object until the hero targets it.
Lesson Tap(std::string receiver, std::string instructions = {}) {
    return std::make_shared<InteractWithGameObjectCommand>(std::move(receiver), std::move(instructions), true);
}

// Goal and lesson take the same slot, so the pointer leads to what the goal checks.
Script Equip(EquipmentType slot, bool showInstructions) {
    return {Wearing(slot), Teach(std::make_shared<EquipCommand>(slot, showInstructions))};
}

// Each call builds the entry anew, so the lessons made here are not shared between two scripts of
// one name. The switch has no default: a name without a case reaches the return at the end, as do
// those that break.
Script ScriptOf(QuestsNames name) {
    using enum QuestsNames;
    // clang-format off
    switch (name) {
        // The quest that CheckStartQuest gives a hero with no quest history. Its lesson goes on to
        // point at the reward once the goal is met.
        case Q0killboars: return {Outside(), TeachThenClaim(Tap("Fox", "Tap to Start Attacking"))};
        case Q1killboars: return {Measured(Kills("Fox")), OpenFirstPortal()};
        case Q2reachtown: return {InScene("1.0"), Teach(Portal("Tap to Move to Next Zone"))};
        // With no name given, the subject stands for any enhancement of the TalentTree type.
        case Q1leveluptalent:
            return {Measured({HighestTalent, subjects::Enhancement{EnhancementType::TalentTree}}),
                    Teach(std::make_shared<LevelUpTalentCommand>())};
        case Q3craftweapon: return {Measured(Held(SharpStick)), CraftFirstWeapon()};
        case Q2equipweapon: return Equip(EquipmentType::Weapon1, true);
        case Q3levelupweapon: return {Measured({WeaponLevel, subjects::EnhancedWeapon{}}), LevelUpWeapon()};
        case Q4equiphat: return Equip(EquipmentType::Helmet, true);
        case Q6reachslime: return {InScene("1.3"), Teach(Portal("Don't forget to Equip Armor :)"))};
        case Q9killslime: return {Measured(Kills("Green Slime")), FightAutomatically()};
        case Q4lootfromslime: return {Measured(Held(SlimeDrop)), LootSlimes()};
        case Q7equipaxe: return Equip(EquipmentType::Axe, false);
        case Q8chopash: return {Measured(Held(AshWood)), Teach(Tap("AshTree", "Tap to start Chopping"))};
        case Q11craftchestarmor:
            return {Measured(Held(BasicVest)), Teach(std::make_shared<LearnToCraftCommand>(BasicVest))};
        // Point hides the pointer once the goal is met, where Teach would go on to the lesson's
        // completed form.
        case Q12reachcrabs: return {InScene("1.4"), Point(Portal())};
        case Q13equippickaxe: return {Wearing(EquipmentType::Pickaxe)};
        // The lesson follows the scene: the portal in 1.3, the copper in 1.4, and no pointer in
        // any other, such as 1.0.
        case Q5minecopper: return {Measured(Held(CopperOre)), ByScene({{"1.3", Portal()}, {"1.4", Tap("Copper")}})};
        case Q6smeltcopper: return {Measured(Held(CopperBar)), SmeltCopper()};
        case Q7craftcopperboots: return {Measured(Held(CopperBoots))};
        case Q8killpebbles: return {Measured(Kills("Crab")), TeleportToShore()};
        case Q9leveluplibrarian:
            return {MeasuredAboveZero(TotalLevels(EnhancementType::RiVavor)),
                    ByScene({{"1.4", Portal()}, {"1.5", Tap("RiVavor")}})};
        case Q10usetimeskip: return {Outside(subjects::Timeskip{}), MarkMenu()};
        case Q21buynecklace: return {Measured(Held(Necklace))};
        case Q22killrats: return {Measured(Kills("Rat"))};
        case Q11killboss: return {Outside(), ByScene({{"1.5", Portal()}, {"1.6", Portal()}})};
        case Q12gotown: return {InScene("1.0")};
        case Q13craftcopperweapon: return {Measured(CopperWeaponsHeld())};
        case Q19craftbronzepickaxe: return {Measured(Held(BronzePickaxe))};
        case Q23leveluplibrarian: return {MeasuredAboveZero(TotalLevels(EnhancementType::RiVavor))};
        case Q25reachtown2: return {InScene("2.0")};

        case Qa2q1lightthebonfire: return {Measured({BonfireLit, subjects::Bonfire{}})};
        case Qa2q3levelupash: return {MeasuredAboveZero(TotalLevels(EnhancementType::Bonfire))};
        case Qa2q7sacrificeSoul: return {MeasuredAboveZero(SoulSacrifices())};
        case Qa2q8BonfireSacrifices: return {MeasuredAboveZero(TotalLevels(EnhancementType::Sacrifice))};

        case D0killanymob: return {Outside(subjects::Play{})};
        case D2login: return {EveryTickOfTheDay()};

        // The goal of Q3levelupweapon without its guide: the weapon's level is measured, but
        // nothing leads the player.
        case Q14equipupgradedweapon: case Q22equipupgradedweapon:
            return {Measured({WeaponLevel, subjects::EnhancedWeapon{}})};
        // All six measure the combat level, including those whose names say only level.
        case Q15reachlevel: case Q17reachcombatlevel: case Q18reachlevel: case Q21z2reachlevel:
        case Qa2q5reachcombatlevel: case Qa2q9reachcombatlevel:
            return {Measured({CombatLevel, subjects::Play{}})};
        case Q16towerlevel: case Q18towerlevel: case Q21towerlevel:
            return {MeasuredWhenChanged({TowerFloor, subjects::Tower{}})};
        // Listed although they only break: without a default, a compiler that checks switches over
        // enums can report a name that was added to QuestsNames and forgotten here.
        case Q17lootgnolls: case Q20lootfrombats: case Q24lootfireelementals: case Q25killbossdragon: case Q30minetin:
        case Qa2q2chopironwood: case Qa2q4helmetcard: case Qa2q6killboss: case Qa2q10killboss:
        case D1minecopper: case D3spendenergy: case DAniversaryEvent:
            break;
    }
    // clang-format on
    return {Outside()};
}

}  // namespace

// Builds the whole script to read one field; the guide and its lessons are discarded on return.
QuestSubject SubjectOf(QuestsNames name) {
    return ScriptOf(name).goal.subject;
}

// The caller owns the result. Progress lives in the instance and starts at 0, so a second instance
// of the same name would count separately.
std::unique_ptr<QuestLogic> MakeQuestLogic(QuestsNames name) {
    return std::make_unique<ScriptedQuestLogic>(name, ScriptOf(name));
}

}  // namespace game
