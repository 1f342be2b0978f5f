/*
 * Starts the whole game for each UI test and offers short ways to reach its currencies, windows
 * and scenes. The constructor runs the game's start through the driver, and the helpers then act
 * on that one running game, through its service singletons or through taps. Tests therefore share
 * no setup beyond this constructor, and a helper is of use only once it has run.
 */
#pragma once

#include <gmock/gmock.h>

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_service.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/state/game_state_context_service.h"
#include "playtest/driver.h"
#include "progression/tutorial/states.h"
#include "support/game_test.h"

namespace game {

/// The whole game just after its start, without the tutorial's guidance in the way.
class UiFixture : public testing::Test, public engine::Object, protected GameShortcuts {
protected:
    UiFixture() {
        game.Start();
        for (auto* document : engine::ui::Documents()) {
            if (document->panelName == "TutorialPanelSettings") document->SetActive(false);
        }
    }

    static Currency& Gems() { return CurrencyService::Instance->GetByEnum(CurrencyType::Gem); }
    // Goes by the type of the current state, so a state left behind by a closed window makes it
    // false.
    static bool StackIsClear() {
        return dynamic_cast<NoWindowsOpenState*>(&GameStateContextService::Instance->GetState()) != nullptr;
    }
    template <class T>
    static T& The() {
        // Dereferences what it finds at once: a T must already be in the world.
        return *engine::World::FindFirst<T>();
    }
    static bool Has(const std::string& path, const char* styleClass) {
        const auto* element = engine::ui::FindShown(path);
        // Throwing keeps an element that is absent from passing for one that merely lacks the
        // class.
        if (!element) throw playtest::Failure(path + " is not shown");
        return element->HasClass(styleClass);
    }
    /// Counts the scene as visited, without going there.
    void Visit(const char* scene) {
        Save().Heroes.CurrentHero().Progress.visitedScenes.emplace_back(scene);
        game.Step();
    }
    void OpenMenu() {
        Visit("1.0");
        game.Tap("Hud/Menu");
    }

    playtest::Driver game;
};

}  // namespace game
