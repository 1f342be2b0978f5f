/*
 * Builds the guides that lead a player through quests by running tutorial commands. `lead` gets
 * the quest's progress and picks the lesson that fits the moment, `finish` clears up or moves on
 * to the claim, and `accept` prepares helpers and notes. `Point` is the base that `Teach` and
 * `TeachThenClaim` give another ending, and most quest guides then replace its `lead`. State that
 * must last between calls sits in shared lessons and notes that the callbacks capture.
 */
#include "progression/quests/quest_guides.h"

#include <algorithm>

#include "economy/loot/loot_item.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_document.h"
#include "foundation/scene_names.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "ports/hud.h"
#include "progression/quests/quest_goals.h"
#include "progression/quests/quest_items.h"
#include "progression/tutorial/commands.h"
#include "progression/tutorial/direction_fairy.h"

namespace game::quest_guides {

namespace {

using std::make_shared;

void Run(const Lesson& lesson) {
    // The shared command itself is executed, so what a guide sets on it beforehand, such as
    // `IsCompleted` or `CurrentLevel`, is in force for this run.
    GameStateContextService::Instance->ExecuteCommand(*lesson);
}

bool IsScene(std::string_view name) {
    return engine::World::SceneName() == name;
}

/// Runs `first` for as long as the condition holds of the progress, and otherwise teaches `main`.
Guide TeachAfter(std::function<bool(std::int64_t)> needsFirst, Lesson first, Lesson main) {
    // The ending belongs to `main`: finishing completes that lesson even if `first` was the last
    // to run.
    Guide guide = Teach(main);
    guide.lead = [=](std::int64_t progress) { Run(needsFirst(progress) ? first : main); };
    return guide;
}

/// The scene's note on how to pick up loot, shown once until the player has picked up a second drop.
class LootHint {
public:
    void Reset(bool alreadyShown) { _tutorialShown = alreadyShown; }

    void Update(std::int64_t progress) {
        // Progress 0 or 1 may show the note and 2 hides it. The handle is empty if the note was
        // never shown, as when progress is already past 1.
        if (progress > 1) {
            if (_howToLoot) _howToLoot->SetActive(false);
        } else if (!_tutorialShown) {
            // Set before the search, so a scene without the note is searched once and not on every
            // call.
            _tutorialShown = true;
            Show();
        }
    }

private:
    void Show() {
        for (const auto* document : engine::World::FindAll<engine::ui::UIDocument>(true)) {
            if (document->ObjectName() != "HowToLoot") continue;
            _howToLoot = &document->GetObject();
            _howToLoot->SetActive(true);
            return;
        }
    }

    bool _tutorialShown = false;
    engine::Handle<engine::GameObject> _howToLoot;
};

/// The note on how to pick up loot, for as long as loot of the first kills lies on the ground.
class LootOnTheGround {
public:
    void Update() {
        // Loot flagged as picked or manually dropped does not keep the note up.
        const auto lying = [](const LootItem* loot) { return !loot->Picked && !loot->manualDropped; };
        Show(std::ranges::any_of(engine::World::FindAll<LootItem>(), lying));
    }
    void Show(bool shown) {
        // The search is repeated on later calls until a note is found; until then showing and
        // hiding do nothing.
        if (!_note) {
            for (auto* document : engine::World::FindAll<engine::ui::UIDocument>(true)) {
                if (document->ObjectName() == "HowToLoot") _note = &document->GetObject();
            }
        }
        if (_note) _note->SetActive(shown);
    }

private:
    engine::Handle<engine::GameObject> _note;
};

}  // namespace

Guide Teach(Lesson lesson) {
    Guide guide = Point(lesson);
    guide.finish = [lesson] {
        // The flag must be set before the run, so that the command's last execution already sees
        // itself completed.
        lesson->IsCompleted = true;
        Run(lesson);
    };
    return guide;
}

Guide TeachThenClaim(Lesson lesson) {
    Guide guide = Point(std::move(lesson));
    // Replaces the ending of `Point`: the fairy is not stopped here but sent on by the claim
    // command, which is made once and reused.
    guide.finish = [claim = make_shared<GetQuestRewardsCommand>()] { Run(claim); };
    return guide;
}

Guide Point(Lesson lesson) {
    return {.lead = [lesson](std::int64_t) { Run(lesson); }, .finish = DirectionFairy::Stop};
}

Guide ByScene(std::vector<SceneLesson> lessons) {
    const auto lead = [lessons](std::int64_t) {
        for (const auto& [scene, lesson] : lessons) {
            // The first listed scene that matches wins. With no match the fairy is stopped, so a
            // pointer from the last scene does not linger.
            if (IsScene(scene)) return Run(lesson);
        }
        DirectionFairy::Stop();
    };
    return {.lead = lead, .finish = DirectionFairy::Stop};
}

Guide OpenFirstPortal() {
    const Lesson toPortal = make_shared<InteractWithGameObjectCommand>("Portal");
    // The HUD's helper over the button says what to do, which the hand's own words would cover.
    const Lesson autoFight = make_shared<LearnToAutoCommand>(false, "");
    const auto loot = make_shared<LootOnTheGround>();
    // Only the claiming `finish` of this guide survives, as `lead` is replaced below.
    Guide guide = TeachThenClaim(toPortal);
    // The hand points at Auto-Fight until it is on, and then on to the portal that the kills open.
    guide.lead = [=, handAtButton = make_shared<bool>(false)](std::int64_t) {
        const bool fighting = HeroService::Instance && HeroService::Instance->IsAutoFighting;
        // A portal that cannot be pointed at yet leaves the hand where it was, which must not stay on the button.
        if (fighting && std::exchange(*handAtButton, false)) DirectionFairy::Stop();
        Run(fighting ? toPortal : autoFight);
        // Set again whenever auto-fight is off, so turning it off and on repeats the stop.
        if (!fighting) *handAtButton = true;
        loot->Update();
    };
    // The claiming callback is copied into the capture before the member is overwritten, so it
    // still runs, after the note is hidden.
    guide.finish = [loot, claim = guide.finish] {
        loot->Show(false);
        claim();
    };
    guide.accept = [](bool completedOnMain) {
        if (!completedOnMain && IHud::Instance) IHud::Instance->ShowAutoHelper(true);
    };
    return guide;
}

Guide CraftFirstWeapon() {
    // The straw is counted afresh on each call and the quest's progress is ignored: with 0 the
    // shop is taught, with 1 the crafting, and spending the straw brings the shop lesson back.
    return TeachAfter([straw = quest_goals::Held(quest_items::Straw)](std::int64_t) { return straw() < 1; },
                      make_shared<LearnToShopCommand>(quest_items::Straw),
                      make_shared<LearnToCraftCommand>(quest_items::SharpStick));
}

Guide LevelUpWeapon() {
    const auto levelUp = make_shared<LevelUpWeaponCommand>(true);
    const auto equip = make_shared<EquipCommand>(EquipmentType::Weapon1, false);
    Guide guide = Teach(levelUp);
    guide.lead = [=](std::int64_t level) {
        // The level is refreshed before the command runs. The pointer keeps its concrete type for
        // this, which is why both branches below are converted to `Lesson`.
        levelUp->CurrentLevel = level;
        Run(quest_goals::HasWeapon() ? Lesson(levelUp) : Lesson(equip));
    };
    return guide;
}

Guide LootSlimes() {
    const auto hint = make_shared<LootHint>();
    Guide guide = ByScene({{scenes::Town, make_shared<InteractWithGameObjectCommand>("Portal")}});
    // True counts the note as already shown, so it stays hidden for this guide.
    guide.accept = [hint](bool completedOnMain) { hint->Reset(completedOnMain); };
    guide.lead = [hint, toPortal = guide.lead](std::int64_t progress) {
        // The scene lesson runs first everywhere: it points to the portal in town and stops the
        // fairy elsewhere. The loot note is touched only in scene 1.3.
        toPortal(progress);
        if (IsScene("1.3")) hint->Update(progress);
    };
    return guide;
}

Guide FightAutomatically() {
    // At 0 kills the hand points to a slime; from the first kill on auto-fight is taught.
    return TeachAfter([](std::int64_t kills) { return kills == 0; },
                      make_shared<InteractWithGameObjectCommand>("Slime", "Tap to Start Attacking", true),
                      make_shared<LearnToAutoCommand>());
}

Guide SmeltCopper() {
    // The place decides, not the progress: outside town the teleport item is taught, and in town
    // the forge.
    return TeachAfter([](std::int64_t) { return !IsScene(scenes::Town); },
                      make_shared<UseItemCommand>(quest_items::TownTeleport, false),
                      make_shared<LearnToForgeCommand>());
}

Guide TeleportToShore() {
    const Lesson teleport = make_shared<LearnToTeleportCommand>("1_4");
    Guide guide = Point(teleport);
    guide.lead = [teleport](std::int64_t) {
        // Recomputed on each call, so leaving the scene makes the lesson unfinished again. The
        // command takes "1_4" while the scene is named "1.4", and the two must be changed
        // together.
        teleport->IsCompleted = IsScene("1.4");
        Run(teleport);
    };
    return guide;
}

Guide MarkMenu() {
    // Only `accept` is set here: this guide runs no lesson and has no ending of its own.
    return {.accept = [](bool completedOnMain) {
        if (!completedOnMain && IHud::Instance) IHud::Instance->ShowMenuHelper(true);
    }};
}

}  // namespace game::quest_guides
