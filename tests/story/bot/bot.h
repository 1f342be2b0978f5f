#pragma once

#include "foundation/enums.h"
#include "story/bot/atlas.h"
#include "story/bot/field.h"
#include "story/bot/hands.h"
#include "story/bot/hearth.h"
#include "story/bot/outfitter.h"
#include "story/bot/supplies.h"

namespace story {

/// Plays the story as a sensible player who ignores the extras (pets, daily gifts, events, time away) would. It reads
/// the game's state to decide, and acts by taps and swipes only. It keeps no plan that it cannot make again from that
/// state, so it can take over any save, and start afresh after a death.
class Bot {
public:
    /// The game must have started. A relaunch needs a new bot. A hero who has a class keeps it.
    explicit Bot(playtest::Driver& game, game::PlayerClass heroClass = game::PlayerClass::Warrior);

    /// Plays until that quest is claimed, keeping a line for each quest on the way. Throws when it is stuck, with
    /// those lines; with `STORY_TRACE` set, it prints them as it goes.
    void PlayThrough(const std::string& questName);
    int Deaths() const { return _hands.Deaths(); }
    /// A line for each quest played through so far: the time, the hero's level, stats, gold and deaths.
    const std::string& Progress() const { return _progress; }

private:
    void Note(const std::string& line);
    void Play(const game::QuestConfig& quest);
    void Advance(const game::QuestConfig& quest);
    void Watch();
    void LookAfterHero();
    bool IsWorthKeeping(const Stack& stack) const;

    void Pursue(const game::QuestConfig& quest);
    bool PursueInTheField(const game::QuestConfig& quest);
    void Challenge(const Haunt& boss);
    void Climb();
    void Study();
    void SkipTime();

    game::PlayerClass _class;
    Hands _hands;
    Atlas _atlas;
    Field _field{_hands, _atlas};
    Supplies _supplies{_hands, _field, _atlas};
    Outfitter _outfitter;
    Hearth _hearth{_hands, _field, _supplies};

    double _deadline = 0;
    /// The level that the hero had when the gear was last seen to.
    int _outfittedAt = 0;
    /// After a defeat, the level to reach before the next try.
    int _retryAt = 0;
    bool _isFeedingFire = false;
    std::string _progress;
};

}  // namespace story
