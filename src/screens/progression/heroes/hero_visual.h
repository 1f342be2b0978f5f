#pragma once

#include <cstdint>

#include "engine/ui/ui.h"

namespace game {

class UnlockTriggerBase;
struct HeroActivity;
struct HeroDTO;

/// The card of one hero slot: a hero, an offer to create one, or a lock. It starts out empty and locked.
class HeroVisual : public engine::ui::Element {
public:
    /// The first slot has no condition.
    HeroVisual(int heroId, const UnlockTriggerBase* trigger);

    bool HasHero() const { return _hasHero; }
    void SetHero(const HeroDTO& hero);
    void SetActivity(const HeroActivity& activity);
    void UpdateOfflineTime();

    /// Opens the slot if its condition is met, else shows the condition. Answers whether it is open.
    bool CheckUnlock();

private:
    void SetUnlocked(bool unlocked, std::string_view lockReason);
    void UpdateDisplay();
    void HandlePlayButtonClick();
    void HandleNewHeroClick();
    void CreateClick();
    void SetLabel(const char* name, std::string_view text);

    int _heroId;
    const UnlockTriggerBase* _trigger;
    engine::Sprite* _look = nullptr;
    /// A stored date.
    std::int64_t _offlineStarted = 0;
    bool _hasHero = false, _unlocked = false, _isCreating = false;
};

}  // namespace game
