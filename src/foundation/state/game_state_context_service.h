#pragma once

#include <memory>
#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "foundation/state/state.h"

namespace game {

class PlayerDataStorageService;

/// The stack of game states. Windows push theirs when they open and pop it when they close.
class GameStateContextService : public engine::Service, public engine::Published<GameStateContextService> {
public:
    explicit GameStateContextService(PlayerDataStorageService& storage);

    void Initialize() override;

    void AddState(std::shared_ptr<IState> newState);
    /// Pops the top state only when it is of the same class, so a window may call it without having opened.
    void RemoveState(const IState& state);
    void RemoveState(const std::shared_ptr<IState>& state) { RemoveState(*state); }
    /// Takes this very object out, wherever it lies.
    void WithdrawState(const IState& state);
    IState& GetState() const { return *_states.back(); }
    /// Null while the stack is empty.
    const IState* Top() const { return _states.empty() ? nullptr : _states.back().get(); }
    /// Only the main hero is guided: with another one selected, nothing happens.
    void ExecuteCommand(ICommand& command);
    void ExecuteCommand(ICommand&& command) { ExecuteCommand(command); }

private:
    PlayerDataStorageService& _storage;
    std::vector<std::shared_ptr<IState>> _states;
};

}  // namespace game
