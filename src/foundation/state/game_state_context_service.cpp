/*
 * Holds the states as a stack whose last entry is the one in force. `Initialize` pushes the base
 * state and must run before `GetState` or `ExecuteCommand`, which need a non-empty stack.
 */
#include "foundation/state/game_state_context_service.h"

#include "foundation/save/player_data_storage_service.h"
#include "progression/tutorial/states.h"

namespace game {

GameStateContextService::GameStateContextService(PlayerDataStorageService& storage) : _storage(storage) {}

void GameStateContextService::Initialize() {
    AddState(std::make_shared<NoWindowsOpenState>());
}

void GameStateContextService::AddState(std::shared_ptr<IState> newState) {
    _states.push_back(std::move(newState));
}

void GameStateContextService::RemoveState(const IState& state) {
    // `typeid` compares the objects' actual classes, so another instance of the same class matches
    // too.
    if (!_states.empty() && typeid(GetState()) == typeid(state)) _states.pop_back();
}

void GameStateContextService::WithdrawState(const IState& state) {
    // Compares addresses, not classes, and removes every entry that holds this object.
    std::erase_if(_states, [&](const auto& held) { return held.get() == &state; });
}

void GameStateContextService::ExecuteCommand(ICommand& command) {
    if (_storage.Model().Heroes.LastSelectedHero != 0) return;
    const std::shared_ptr<IState> top = _states.back();  // The command may close the window that it belongs to.
    command.Execute(*top);
}

}  // namespace game
