#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace game {

class BossBase;

/// What an animation event marks: an attack's start, its end, or a special moment inside it.
enum class FlowAnimate { Begin, End, SpecAct1 };

/// One state of a boss. A plain state is made anew for each change and does its entry work in its constructor, before
/// the old state's exit. A pooled one is reused, and is entered through `OnEnter`, after that exit.
class BossState {
public:
    virtual ~BossState() = default;

    virtual void Update();
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Runs before `OnExit` when the state is cut short.
    virtual void Interrupt() {}
    virtual void TriggerAnimate(FlowAnimate) {}

    float TimeInState = 0;
};

class IPoolableBossState {
public:
    virtual ~IPoolableBossState() = default;
    virtual void ResetState() = 0;
    virtual void SetBoss(BossBase& boss) = 0;
};

/// Keeps one state of each type for one boss.
class BossStatePool {
public:
    explicit BossStatePool(BossBase& boss) : _boss(boss) {}

    template <class State>
    std::shared_ptr<State> GetState() {
        std::shared_ptr<IPoolableBossState>& state = _stateInstances[typeid(State)];
        if (!state) {
            state = std::make_shared<State>();
            state->SetBoss(_boss);
        }
        return std::static_pointer_cast<State>(state);
    }
    void ReturnState(IPoolableBossState* state);
    void Clear();

private:
    std::map<std::type_index, std::shared_ptr<IPoolableBossState>> _stateInstances;
    BossBase& _boss;
};

/// The animator parameters that several bosses and their minions share.
namespace HashAnimatorParams {
inline constexpr char IsDead[] = "IsDead";
inline constexpr char IsDamage[] = "IsDamage";
inline constexpr char IsIdle[] = "IsIdle";
inline constexpr char IsWalking[] = "IsWalking";
inline constexpr char IsFlying[] = "IsFlying";
inline constexpr char IsAscending[] = "IsAscending";
inline constexpr char IsDescending[] = "IsDescending";
inline constexpr char IsCasting[] = "IsCasting";
inline constexpr char IsClawing[] = "IsClawing";
inline constexpr char IsPick[] = "IsPick";
inline constexpr char IsBash[] = "IsBash";
inline constexpr char FromAnyState[] = "FromAnyState";
inline constexpr char ReadyBash[] = "ReadyBash";
inline constexpr char Spawned[] = "Spawned";
inline constexpr char Phase[] = "Phase";
}  // namespace HashAnimatorParams

}  // namespace game
