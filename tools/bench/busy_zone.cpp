#include "bench/busy_zone.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "hero/hero_service.h"
#include "story/bot/bot.h"
#include "story/bot/hands.h"

namespace bench {

using namespace game;
using engine::Resources;

namespace {

constexpr char LastQuest[] = "Qa2q10killboss";

/// Keeps what is printed while it lives from the screen, and gives the screen back however its scope ends, so that a
/// play that fails still lets the run report it.
class Silenced {
public:
    Silenced() {
        std::fflush(stdout);
        std::freopen("/dev/null", "w", stdout);
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;
    ~Silenced() {
        std::fflush(stdout);
        dup2(_shown, STDOUT_FILENO);
        close(_shown);
    }

private:
    int _shown = dup(STDOUT_FILENO);
};

/// Played once for the whole run, by taps, as the story test plays it. Its lines would bury the table, so only the
/// last is shown.
const ScratchFolder& LateGameSave() {
    static const ScratchFolder save;
    [[maybe_unused]] static const bool played = [] {
        playtest::Driver game({.dataFolder = save.path.string()});
        game.Start();
        {
            const Silenced quiet;
            story::Bot bot(game, PlayerClass::Mage);
            bot.PlayThrough(LastQuest);
        }
        fmt::print("The late-game save: a mage of level {}, played by taps to {}\n",
                   PlayerSkillsService::Instance->GetLevelBySkillName(SkillName::Combat), LastQuest);
        game.Quit();
        return true;
    }();
    return save;
}

/// The inventory window at its busiest: every item that exists, in full bags.
void FillBags() {
    PlayerInventoryService& inventory = *PlayerInventoryService::Instance;
    inventory.AddSlots(inventory.MaxSlots() - inventory.OpenSlots());
    for (Item* item : Resources::LoadAll<Item>("Items")) {
        BaseStorageService& storage =
            inventory.FreeSlots() > 30 ? static_cast<BaseStorageService&>(inventory) : *StashService::Instance;
        storage.Add(std::make_shared<ItemDetail>(item, item->stackable ? 1234 : 1));
    }
}

}  // namespace

void BusyZone::PlayLateGame() {
    LateGameSave();
}

ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / ("hearthward-bench-" + engine::SecureRandomHex(12))) {
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

BusyZone::BusyZone()
    : game([this] {
          std::filesystem::copy(LateGameSave().path, _data.path, std::filesystem::copy_options::recursive);
          return playtest::Options{.dataFolder = _data.path.string()};
      }()) {
    game.Start();
    FillBags();
    // Whatever the balance, the measurement must not end in the hero's death.
    PlayerStatsCollectionService::Instance->AddModifier(Stat::HpRegen,
                                                        StatModifier(1e5f, StatModType::Flat, std::string("bench")));
    Enter();
}

void BusyZone::Enter() {
    game.GoTo(Scene);
    // What a launch brings up (the guest account's reminder, an offer) a player closes before playing on.
    story::Hands(game).CloseAll();
    HeroService::Instance->StartAutoFight();
    HeroService::Instance->IsAutoSpells = true;
    game.Wait(30);
}

}  // namespace bench
