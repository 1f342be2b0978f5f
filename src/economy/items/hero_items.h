#pragma once

#include "economy/items/usable_item.h"

namespace game {

class StatusEffectScriptable;
enum class EnhancementType;

/// Food or a potion: starts a status effect, or restarts its time.
class BuffItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;

    StatusEffectScriptable* statusEffect = nullptr;
    float buffDuration = 0;

private:
    void ApplyEffect() override;
};

/// Makes the hero a novice again.
class ClassChangeItem : public UsableItem {
    void ApplyEffect() override;
};

/// Opens the rename pop-up, which charges the item itself.
class RenameItem : public UsableItem {
    void ApplyEffect() override;
};

/// A keepsake: using it does nothing.
class SkinChangeItem : public UsableItem {
    void ApplyEffect() override {}
};

/// Refunds one tree of enhancements.
class TalentResetItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;

    EnhancementType enhancementType{};

private:
    void ApplyEffect() override;
};

/// Takes the hero to a scene, or with "town" to the town of the current region.
class TeleportItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    std::string Destination(std::string_view currentScene) const;

    std::string scene;

private:
    void ApplyEffect() override;
};

/// Grants hours of offline progress at once.
class TimeskipItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;

    int hours = 0;

private:
    void ApplyEffect() override;
};

}  // namespace game
