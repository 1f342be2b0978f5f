#pragma once

#include <optional>

#include "economy/items/weapon_type.h"
#include "economy/stats/stat.h"
#include "engine/core/maths.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "hero/hero_vitality.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class AttackReceiver;
class AutoAttacker;
class MovementControl;
class PlayerAnimation;
class PlayerCharacter;
class SkinController;
class TargetControlService;
class WingsController;

/// The rest of the game's way to the local hero: its view in the scene, its health and mana, its weapon, the automatic
/// modes, death and resurrection.
class HeroService : public engine::Service, public engine::Published<HeroService> {
public:
    HeroService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats);

    void Initialize() override;
    void Tick() override;
    void SetTargetControlService(TargetControlService& service);

    /// Makes a newly spawned character the hero, until it goes with its scene.
    void BindView(PlayerCharacter& view);
    /// Null between scenes.
    PlayerCharacter* View() const;
    /// Zero without a view.
    engine::Vec2 Position() const;
    /// Null without a view.
    game::AutoAttacker* AutoAttacker() const;
    // These throw without a view.
    engine::GameObject& Transform() const;
    engine::Collider& MainCollider() const;
    game::MovementControl& MovementControl() const;
    game::AttackReceiver& AttackReceiver() const;
    game::PlayerAnimation& PlayerAnimation() const;
    game::SkinController& SkinController() const;
    game::WingsController& WingsController() const;

    /// Of the equipped weapon; none when unarmed.
    std::optional<WeaponType> GetCurrentWeaponType() const;
    /// The kind last applied to the view.
    std::optional<WeaponType> weaponType() const { return _weaponTypeDef; }
    void ApplyWeapon(std::optional<WeaponType> type);
    void ApplyWeaponToView() { ApplyWeapon(GetCurrentWeaponType()); }

    /// Dead, or resurrected but still lying in the old scene while it fades. Nothing can hurt the hero then.
    bool IsDown() const;
    void TakeDamage(float amount);
    void Heal(float amount) { HeroVitality.Hp.Restore(amount); }
    void HealToFull();
    /// False, spending nothing, when the hero has less.
    bool TryAllocateMana(float mana) { return HeroVitality.Mana.TrySpend(mana, false); }
    /// Brings the hero back to life in the area's town.
    void Resurrect();

    // Starting and stopping also set the HUD's button; toggling is what that button does, and answers the new state.
    void StartAutoFight();
    void StopAutoFight();
    bool ToggleAutoFight();
    bool ToggleAutoSpells() { return IsAutoSpells = !IsAutoSpells; }

    game::HeroVitality HeroVitality;
    bool isDead = false;
    bool IsAutoFighting = false;
    bool IsAutoSpells = true;
    /// The reach of the weapon last applied.
    float AttackRange = 0;

    /// Repeats on every physics step while the hero stands still.
    engine::Event<> OnArrivedAction;
    engine::Event<> OnChangedAutoFight;
    engine::Event<> OnChangedWeaponType;

private:
    void Validation();
    void Loaded();
    void HeroChanged();
    void Rename();
    void ApplyMtxToView();
    void WeaponChanged(WeaponType type);
    void PlayerStatsCollectionServiceOnChanged(Stat stat);
    void FindClosestEnemyAndAttack();
    void Die();
    void ShowDeath();

    PlayerDataStorageService& _playerDataStorageService;
    PlayerStatsCollectionService& _playerStatsCollectionService;
    TargetControlService* _targetControlService = nullptr;
    engine::Handle<PlayerCharacter> _view;
    std::optional<WeaponType> _weaponTypeDef;
    bool _isLoaded = false;
    float _autoFightTimer = 0;
};

}  // namespace game
