/*
 * Checks the hero's arithmetic on bare objects, with no game running: attack damage against
 * defences, a resource that regenerates and is spent, and path finding on small drawn maps. Stats
 * come from literal pairs. The resource works on plain fields of its fixture through callbacks, so
 * a test can change them behind its back.
 */
#include <gmock/gmock.h>

#include "hero/damage/attack.h"
#include "hero/movement/movement_zones.h"
#include "hero/vital_resource.h"

namespace game {
namespace {

using engine::Cell;
using testing::ElementsAre;
using testing::IsEmpty;

SharedStats MakeStats(std::initializer_list<std::pair<Stat, float>> values) {
    auto stats = std::make_shared<StatMap<Stat>>();
    for (const auto& [stat, value] : values) stats->Set(stat, std::make_unique<CharacterStat>(value));
    return stats;
}

TEST(Attacks, EachKindMeetsItsOwnDefence) {
    const auto attacker = MakeStats({{Stat::PAtk, 50}, {Stat::MAtk, 30}, {Stat::CritDamage, 2}});
    const auto target =
        MakeStats({{Stat::PDef, 20}, {Stat::Mdef, 4}, {Stat::MaxHp, 500}, {Stat::IncomingDamageReduction, 0.25f}});
    const auto dealt = [&](const Attack& attack, bool crit) {
        return attack.GetReducedDamage(attack.GetDamage(crit), *target);
    };

    // (10 + 50) * 1.5 = 90, less 20 of PDef is 70, and a quarter off leaves 52.5. A critical hit
    // doubles the 90 before the defence is taken off: (180 - 20) * 0.75 = 120.
    EXPECT_EQ(dealt(PhysicalAttack(attacker, 10, 1.5f), false), 52.5f);
    EXPECT_EQ(dealt(PhysicalAttack(attacker, 10, 1.5f), true), 120);
    EXPECT_EQ(dealt(MagicAttack(attacker, 10, 1), false), 27);
    // A tenth of the target's 500 MaxHp; neither this kind nor the flat one heeds defences, the
    // reduction or a critical hit.
    EXPECT_EQ(dealt(PercentAttack(attacker, 0.1f), true), 50);
    EXPECT_EQ(dealt(FlatAttack(7), true), 7);
}

class Vitals : public testing::Test {
protected:
    Vitals() {
        resource.OnEmpty.Subscribe(&listener, [this] { ++emptied; });
    }

    float value = 40, max = 100;
    int emptied = 0;
    engine::Object listener;
    // Declared last, since its callbacks read the fields above. It regains 7 for each 5 s.
    VitalResource resource{[this] { return value; }, [this](float amount) { value = amount; }, [this] { return max; },
                           [] { return 7.f; }, 5};
};

TEST_F(Vitals, RegenerateInWholeTicksUpToTheMaximum) {
    resource.Tick(4);
    EXPECT_EQ(value, 40);
    resource.Tick(1);
    EXPECT_EQ(value, 47);

    // Time gathered before being filled still counts afterwards; time spent full does not.
    resource.Tick(3);
    resource.Fill();
    resource.Tick(10);
    value = 98;
    // The 3 s from before the filling and this one make 4 of the 5 needed. The next completes the
    // tick, and 98 + 7 is cut to 100.
    resource.Tick(1);
    EXPECT_EQ(value, 98);
    resource.Tick(1);
    EXPECT_EQ(value, 100);

    max = 60;
    // Even a tick of no length pulls the value down to a lowered maximum.
    resource.Tick(0);
    EXPECT_EQ(value, 60);
}

TEST_F(Vitals, OnlyOverkillSpendsMoreThanThereIs) {
    EXPECT_FALSE(resource.TrySpend(41, false));
    EXPECT_EQ(value, 40);
    EXPECT_TRUE(resource.TrySpend(40, false));
    EXPECT_EQ(emptied, 1);

    value = 40;
    // 150 out of 40 succeeds and stops at 0 instead of going negative.
    EXPECT_TRUE(resource.TrySpend(150, true));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(emptied, 2);
}

/// '#' is walkable; the last row is y = 0.
MovementZones Zones(const std::vector<std::string>& rows) {
    MovementZones zones;
    for (int y = 0; y < std::ssize(rows); ++y) {
        const std::string& row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '#') zones.Add({x, y});
        }
    }
    return zones;
}

TEST(Paths, NeedAWalkableEndButNotAWalkableStart) {
    const MovementZones zones = Zones({".##.#"});
    EXPECT_THAT(zones.FindPath({0, 0}, {2, 0}), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}));
    EXPECT_THAT(zones.FindPath({9, 9}, {9, 9}), ElementsAre(Cell{9, 9}));
    EXPECT_THAT(zones.FindPath({1, 0}, {3, 0}), IsEmpty());
    // {4, 0} is walkable, but the gap at x 3 cuts it off.
    EXPECT_THAT(zones.FindPath({1, 0}, {4, 0}), IsEmpty());
}

TEST(Paths, HeadForTheGoalEvenWhenThatIsTheLongWay) {
    // The search sets off to the right, towards x 6: eight cells along the bottom, one up the side
    // and three back along the top make 12.
    const MovementZones zones = Zones({"#########",  //
                                       "#.......#",  //
                                       "#########"});
    // The way round to the left has 10 cells.
    EXPECT_EQ(zones.FindPath({1, 0}, {6, 2}).size(), 12u);
}

}  // namespace
}  // namespace game
