#pragma once

#include "world/enemies/enemy_npc_controller.h"

namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

class Elite;

/// The summer elites' template and tuning, and the count of those killed today. The first one made lasts for the run.
class Elites : public engine::Component {
public:
    static inline Elites* Instance = nullptr;

    ~Elites() override;
    void Describe(engine::Fields& fields) override;
    void AddKill(bool replica) { ++(replica ? _todayReplicaKills : _todayKills); }
    int TodayKills() const { return _todayKills; }
    int TodayReplicaKills() const { return _todayReplicaKills; }

    engine::Template<Elite> elitePrefab;
    EnemyCard* eliteConfig = nullptr;
    /// An elite's health as a multiple of the local enemy's.
    float baseHealthMultiplier = 10;
    float baseAttackMultiplier = 0;
    /// The seconds that an elite lives.
    float baseDuration = 30;

private:
    void Install() override;
    void Awake() override;
    void DailyResetOnOnReset() { _todayKills = _todayReplicaKills = 0; }

    int _todayKills = 0, _todayReplicaKills = 0;
};

/// An elite's name, health and time left. Its document has a "Bar" and the labels "Name" and "timer".
class EliteHealthbarUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    void SetHealth(float fraction);
    void SetTimer(float seconds);

    std::string entityName;

private:
    void Awake() override;

    engine::ui::Element* _healthBar = nullptr;
    engine::ui::Label* _timer = nullptr;
    int _shownSeconds = -1;
};

/// A large, strong enemy with a short life: it shrinks as that runs out, and then vanishes without rewards.
class Elite : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<Attack> CreateAttack() override;

    float aliveTime = 0;
    /// The maximum health of the scene's ordinary enemy.
    float thisZoneMobHealth = 0;
    /// It came in place of one that was killed.
    bool isReplica = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    float FullHealth() const override;
    void InitHealth() override;
    void UpdateHealthBar() override;
    void OnDeath() override;
    void Shrink();
    void KillAllOthers();

    float _alivetimer = 0;
    engine::Handle<EliteHealthbarUI> _healthbarUI;
};

}  // namespace game
