/*
 * Plays the story one quest at a time and sets the priorities on the way. PlayThrough gives the
 * current quest to Play, which calls Advance until the quest is claimed. Advance deals with
 * lessons, the hero's needs and the gear before it pursues the quest itself. Watch is handed to
 * the field as a callback and throws a Setback when something more urgent comes up; Play catches
 * it and starts Advance again from the state of the game as it then is.
 */
#include "story/bot/bot.h"

#include <fmt/core.h>

#include "economy/items/hero_items.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/log.h"
#include "hero/player_class_service.h"
#include "progression/quests/quest_config.h"
#include "story/bot/pointer.h"
#include "story/bot/talents.h"
#include "story/bot/tower.h"

namespace story {

using namespace game;
using playtest::Failure;

namespace {

constexpr double LongestQuest = 4 * 3600;
/// Taps miss now and then, as when a pop-up comes between. So many misses in a short time mean that the bot is stuck.
constexpr int MostMisses = 12;
// In seconds of game time. A failure that comes later than this after the one before starts the
// count again at 1.
constexpr double MissMemory = 120;

// Only a novice takes the wanted class. Any other class stays, and the weapon type is then derived
// from it.
PlayerClass ClassToPlay(PlayerClass wanted) {
    const PlayerClass current = PlayerClassService::Instance->CurrentClass();
    return current == PlayerClass::Novice ? wanted : current;
}

WeaponType WeaponOf(PlayerClass heroClass) {
    if (heroClass == PlayerClass::Mage) return WeaponType::Staff;
    return heroClass == PlayerClass::Rogue ? WeaponType::Bow : WeaponType::OneHandedSword;
}

std::string Status() {
    const auto stat = [](Stat which) { return PlayerStatsCollectionService::Instance->GetValue(which); };
    const int seconds = static_cast<int>(Now());
    // 3725 seconds, for example, read as 1:02:05.
    return fmt::format("{:2}:{:02}:{:02}  level {:2}  attack {:3.0f}  health {:4.0f}  defence {:2.0f}  gold {:5.0f}",
                       seconds / 3600, seconds / 60 % 60, seconds % 60, Level(), stat(Stat::PAtk), stat(Stat::MaxHp),
                       stat(Stat::PDef), Gold());
}

/// Asked for by `STORY_TRACE`: every line of the progress as it comes, and each setback on the way.
bool IsTracing() {
    return std::getenv("STORY_TRACE") != nullptr;
}

void Trace(const std::exception& event) {
    if (IsTracing()) fmt::print("{}    in {}: {}\n", Status(), Scene(), event.what());
}

}  // namespace

// Members are initialised in the order of their declaration. The class comes before the outfitter
// there, which is why WeaponOf can already use it here.
Bot::Bot(playtest::Driver& game, PlayerClass heroClass)
    : _class(ClassToPlay(heroClass)), _hands(game), _outfitter(_hands, _field, _supplies, _atlas, WeaponOf(_class)) {
    // Both callbacks hold this bot's address, so it must stay where it was built: a copy or a
    // moved bot would still call back into the old one.
    _field.watch = [this] { Watch(); };
    _supplies.isWorthKeeping = [this](const Stack& stack) { return IsWorthKeeping(stack); };
}

void Bot::PlayThrough(const std::string& questName) {
    const std::vector<QuestConfig*> quests = StoryQuests();
    const auto last = std::ranges::find(quests, questName, &QuestConfig::QuestName);
    if (last == quests.end()) throw Failure("The story has no quest " + questName);
    try {
        while (!IsClaimed(**last)) {
            // Between two quests there may be none, or one that is still inactive, so the pointer
            // is taken only after this wait.
            _hands.Game().Until("a quest", [] { return CurrentQuest() && !CurrentQuest()->inactive; });
            const QuestConfig& quest = *CurrentQuest();
            Play(quest);
            Note(fmt::format("{}  deaths {:2}  {}", Status(), Deaths(), quest.QuestName));
        }
    } catch (const Failure& failure) {
        // The lines of the quests already played go in front, so the report shows how far the bot
        // came.
        throw Failure(_progress + failure.what());
    }
}

void Bot::Note(const std::string& line) {
    _progress += line + "\n";
    if (!IsTracing()) return;
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Bot::Play(const QuestConfig& quest) {
    const int exceptions = engine::Log::ExceptionCount();
    // Advance and Watch check the same deadline, so a quest that drags on ends in a Failure even
    // in the middle of an errand.
    _deadline = Now() + LongestQuest;
    _supplies.ForgetErrand();
    int misses = 0;
    for (double lastMiss = 0; !IsClaimed(quest);) {
        try {
            Advance(quest);
        } catch (const Setback& setback) {
            // An interruption is no miss: the count stays as it is, and the next Advance deals
            // with the cause.
            Trace(setback);
        } catch (const Failure& failure) {
            Trace(failure);
            // Misses at 1000, 1050 and 1300 seconds count as 1, 2 and 1, because the last gap of
            // 250 is longer than the memory of 120.
            misses = Now() - std::exchange(lastMiss, Now()) > MissMemory ? 1 : misses + 1;
            // Any exception that the engine has logged since the quest began ends the attempt at
            // the next failure, however few the misses.
            if (misses > MostMisses || Now() > _deadline || engine::Log::ExceptionCount() != exceptions) {
                throw Failure(fmt::format("Stuck on {} at {}: {}\n{}", quest.QuestName, Status(), failure.what(),
                                          _hands.Game().Dump()));
            }
            _hands.Game().Wait(1);
        }
    }
    _hands.Recover();
}

void Bot::Advance(const QuestConfig& quest) {
    _hands.Game().Wait(1);
    if (Now() > _deadline) throw Failure("It takes too long");
    // At zero health the pointer is passed over, so that Recover gets its turn.
    if (IsLessonInsisting() && Health() > 0 && TapPointer(_hands)) return;
    _hands.Recover();
    if (quest.IsCompleted()) return _hands.Tap("ActiveQuest");
    LeaveTower(_hands);
    LookAfterHero();
    // The work on the hero may have completed the quest meanwhile, and then the next Advance
    // claims it.
    if (!quest.IsCompleted()) Pursue(quest);
}

// Each setback has its remedy early in Advance: the pointer is tapped, the bag cleared or the fire
// fed. A new reason to interrupt needs such a remedy too, or the bot would be interrupted again
// and again without getting on.
void Bot::Watch() {
    if (Now() > _deadline) throw Failure("It takes too long");
    if (IsLessonInsisting()) throw Setback("a lesson insists");
    if (FreeSlots() == 0) throw Setback("the bag is full");
    // Without the flag, an errand for fuel would be broken off by the very need that it is meant
    // to meet.
    if (!_isFeedingFire && _hearth.NeedsFuel()) throw Setback("the fire is low");
    if (IsDone(QuestsNames::Q1leveluptalent)) SpendPoints(_hands, _class);
    _hands.CloseAll();
}

void Bot::LookAfterHero() {
    if (FreeSlots() == 0) _supplies.ClearBag();
    // The flag is assigned, not just raised, so that one left over from a Feed that threw is put
    // right here.
    _isFeedingFire = _hearth.NeedsFuel();
    if (_isFeedingFire) _hearth.Feed();
    _isFeedingFire = false;
    // Until the lessons are over, the quests themselves say what to wear and to make.
    if (!IsDone(QuestsNames::Q4equiphat)) return;
    if (CurrentQuest()->Name() != QuestsNames::Q7equipaxe) _outfitter.DressUp();
    if (!IsDone(QuestsNames::Q8killpebbles) || Level() == _outfittedAt) return;
    _outfitter.CraftNextPiece();
    _outfitter.SpendSpareStones();
    // Noted only after both steps above have returned. If one of them is interrupted, the next
    // call tries again at the same level.
    _outfittedAt = Level();
    _supplies.ForgetErrand();
}

bool Bot::IsWorthKeeping(const Stack& stack) const {
    const Item& item = *stack->Item;
    // For gear the outfitter's word is final, and the tests below are not reached.
    if (AsGear(&item)) return _outfitter.IsUpgrade(item);
    return item.AssetName().ends_with("HealthPotion") || item.AssetName() == "Coal" ||
           dynamic_cast<const TimeskipItem*>(&item) || _outfitter.HasUseFor(item) || _hearth.HasUseFor(item);
}

}  // namespace story
