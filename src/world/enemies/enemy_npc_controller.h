#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "hero/damage/attack.h"
#include "hero/movement/interactable.h"

namespace engine {
class Animator;
class SignalBus;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AttackReceiver;
class CharacterStatsCollection;
class EnemyCard;
class EnemySpawner;
class HealthbarUI;

/// Every hostile creature, and the base of all bosses: it patrols the walkable cells, is the hero's target, takes
/// damage, and on death runs the one sequence that feeds quests, loot, experience, gold and the kill events.
/// Whoever creates one sets `config` and `StatCollection` before its first frame.
class EnemyNpcController : public engine::Component,
                           public engine::IContactListener,
                           public IDamagable,
                           public IAttack,
                           public IInteractable,
                           public IAutoAttackable {
public:
    /// With the card's unique name, on every rewarded death.
    static inline engine::Event<const std::string&> OnMonsterKill;

    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    SharedStats GetStats() override;
    void TakeDamage(float damage) override;
    std::shared_ptr<Attack> CreateAttack() override;
    void ReceiveAttack(const std::shared_ptr<Attack>& attack) override;
    engine::Vec2 Position() const override { return GetObject().Position(); }

    bool AllowMultipleIntreaction() const override { return true; }
    void Interact() override;
    void StopInteraction() override {}
    float MovementOffset(float time) const override;

    std::string_view ContactTag() const override { return "Attack"; }
    void OnTriggerEnter(engine::Collider& other) override;

    void SetSpawn(EnemySpawner* spawner);
    /// Gives at once what a death still owes while the body falls (rewards, kill events, the spawner's place), for
    /// whoever takes the body away before then. False, doing nothing, for the living and for a death already complete.
    bool CompleteDeath();
    void EnableColliders(bool enabled);
    /// Takes `card` as `config`, and loads its stats into the object's own stat collection.
    void AdoptCard(EnemyCard* card);

    bool movementEnabled = true;
    bool giveRewardsOnDeath = true;
    /// Without a card, a death gives no rewards and raises no kill events.
    EnemyCard* config = nullptr;
    /// The longest time between two turns; negative to turn only at edges.
    float maxChangeTime = 6;
    std::vector<engine::Prefab*> coins;
    int dropAttempts = 1;
    bool alive = true;
    std::vector<engine::Handle<engine::Collider>> Colliders;
    bool isInTower = false;

    float CurrentHealth = 0;
    engine::Handle<engine::Animator> Animator;
    engine::Handle<HealthbarUI> Healthbar;
    engine::Handle<EnemySpawner> Spawner;
    engine::Handle<CharacterStatsCollection> StatCollection;
    /// Set only on tower enemies, whose deaths are counted through it.
    engine::SignalBus* SignalBus = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// Seconds for which the body lies before it fades.
    virtual float DieTime() const { return 3; }
    /// The health of a full bar.
    virtual float FullHealth() const;
    virtual void InitHealth();
    virtual void UpdateHealthBar();
    virtual engine::Routine AnimateDeath();
    virtual void DropLoot();
    /// Runs after the rewards, whether or not there were any.
    virtual void OnDeath() {}
    virtual engine::Routine FadeOut();

    engine::Routine Die();
    void Turn();
    /// Gives back the place that the spawner counted for this enemy, if it did.
    void LeaveSpawner();

    int _direction = 1;
    engine::Handle<AttackReceiver> _receiver;
    engine::Handle<engine::SpriteRenderer> _renderer;

private:
    void CollectColliders();
    void GiveRewards();
    void AnnounceKill();
    void SpawnCoins();

    std::vector<engine::Handle<engine::Component>> _enableInTower, _disableInTower;
    float _timer = 0;
    /// From the killing blow until the rewards have been given.
    bool _deathIncomplete = false;
};

}  // namespace game
