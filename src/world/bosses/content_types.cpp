/*
 * Binds string names to the component types of the bosses, so that content can refer to a type by
 * name. The single function makes one Add call per type on the registry it is given, and keeps no
 * state of its own. Types from the shared boss headers come first, then one block for each boss.
 * The string is the key and the template argument is the class, so the two can differ, and a class
 * can be renamed in C++ without touching content as long as its string stays the same.
 */
#include "world/bosses/content_types.h"

#include "world/bosses/animation_trigger_events.h"
#include "world/bosses/blue_dragon/blue_dragon_boss.h"
#include "world/bosses/boss.h"
#include "world/bosses/chomper/chomper_boss.h"
#include "world/bosses/crab/crab_boss.h"
#include "world/bosses/dragon/dragon_boss.h"
#include "world/bosses/easter/easter_boss.h"
#include "world/bosses/jotunn/draurg.h"
#include "world/bosses/jotunn/jotunn_boss.h"
#include "world/bosses/mammoth/mammoth_boss.h"

namespace game {

// The registry is only borrowed for the call. A string has to stay unique across all the blocks,
// because the namespace of a class is not part of its key.
void RegisterBossTypes(engine::ContentTypes& types) {
    types.Add<Boss>("Boss");
    types.Add<SwordSwing>("SwordSwing");
    types.Add<BossMagicAttack>("BossMagicAttack");
    types.Add<BossChest>("BossChest");
    types.Add<PhysicalStrike>("PhysicalStrike");
    types.Add<Firebreath>("Firebreath");
    types.Add<AnimatorAttackLauncher>("AnimatorAttackLauncher");
    types.Add<AttackWarning>("AttackWarning");
    types.Add<AnimationTriggerEvents>("AnimationTriggerEvents");

    types.Add<blue_dragon::BlueDragonBoss>("BlueDragonBoss");
    // Not the same type as jotunn::Draurg below. The two strings differ only in the order of their
    // letters, so a slip in content picks the other boss's class.
    types.Add<blue_dragon::Draugr>("Draugr");
    types.Add<blue_dragon::DragonPillar>("DragonPillar");

    types.Add<chomper::ChomperBoss>("ChomperBoss");
    types.Add<chomper::ChomperHead>("ChomperHead");
    types.Add<chomper::ChomperHeadAttackReceiver>("ChomperHeadAttackReceiver");
    types.Add<chomper::ChompAttack>("ChompAttack");
    types.Add<chomper::RootAttack>("RootAttack");
    types.Add<chomper::GasCloud>("GasCloud");
    types.Add<chomper::GasAttackController>("GasAttackController");
    types.Add<chomper::SpitBall>("SpitBall");
    types.Add<chomper::SpitGuy>("SpitGuy");
    types.Add<chomper::SpitProjectile>("SpitProjectile");

    types.Add<crab::CrabBoss>("CrabBoss");

    types.Add<dragon::DragonBoss>("DragonBoss");
    types.Add<dragon::ClawAttack>("ClawAttack");
    types.Add<dragon::FireColumn>("FireColumn");
    types.Add<dragon::FireColumnAttack>("FireColumnAttack");
    types.Add<dragon::FireColumnsController>("FireColumnsController");

    types.Add<easter::EasterBoss>("EasterBoss");
    types.Add<easter::EasterSpear>("EasterSpear");
    types.Add<easter::EasterSpearsController>("EasterSpearsController");

    types.Add<jotunn::JotunnBoss>("JotunnBoss");
    types.Add<jotunn::JotunnArm>("JotunnArm");
    types.Add<jotunn::JotunnFist>("JotunnFist");
    types.Add<jotunn::JotunnHealthbarUI>("JotunnHealthbarUI");
    types.Add<jotunn::AnimationSync>("AnimationSync");
    types.Add<jotunn::Draurg>("Draurg");
    types.Add<jotunn::BreathAttack>("BreathAttack");
    types.Add<jotunn::LaserAttack>("LaserAttack");
    types.Add<jotunn::LaserMover>("LaserMover");
    // Both jotunn and mammoth have a class called SlamAttack. The prefix in the string keeps the
    // two keys apart, while names that occur once go without one.
    types.Add<jotunn::SlamAttack>("Jotunn.SlamAttack");
    types.Add<jotunn::SwipeAttack>("SwipeAttack");

    types.Add<mammoth::MammothBoss>("MammothBoss");
    types.Add<mammoth::PunchAttack>("PunchAttack");
    types.Add<mammoth::PunchAoe>("PunchAoe");
    types.Add<mammoth::SlamAttack>("Mammoth.SlamAttack");
    types.Add<mammoth::RunningAttack>("RunningAttack");
    types.Add<mammoth::IcicleController>("IcicleController");
    types.Add<mammoth::IcicleElement>("IcicleElement");
    types.Add<mammoth::IcicleTelegraph>("IcicleTelegraph");
    types.Add<mammoth::IceVein>("IceVein");
}

}  // namespace game
