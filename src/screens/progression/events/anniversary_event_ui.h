#pragma once

#include <vector>

#include "ui/framework/ui_controller_base.h"

namespace game {

class AnniversaryEvent;
class AnniversaryStatue;
class MarketLotScriptableObject;
class RewardsPackage;

/// The statue's window. In each phase the player hands in items to release a version, fights its bugs, and is
/// rewarded for the hotfix. It opens only during the anniversary.
class AnniversaryEventUI : public UIControllerBase {
public:
    void Describe(engine::Fields& fields) override;
    void ShowUiWindow() override;

    /// Its price at the tier of a phase is what that phase asks for. The first cost is an item.
    MarketLotScriptableObject* phaseRequirements = nullptr;
    engine::Handle<AnniversaryStatue> statue;
    /// One for each phase.
    std::vector<RewardsPackage*> rewards;

private:
    void RegisterCallbacks() override;
    void UpdateRequirement(int phase);
    void UpdateActivityBar(int phase);
    void UpdatePhaseBonuses(int phase);
    void UploadVersionButtonClicked();
    void FightBugsButtonClicked();
    void UploadHotfixButtonClicked();
};

}  // namespace game
