#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/trading/market_lot.h"
#include "foundation/quests_names.h"
#include "progression/quests/quest_logic.h"

namespace game {

/// One story or daily quest: its goal, its rewards and what follows it. Its name chooses its script.
class QuestConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// The value whose name is the Pascal form of `QuestName`, if there is one.
    std::optional<QuestsNames> Name() const { return _name; }
    /// Made on first use. Null when no script has this quest's name.
    QuestLogic* GetQuestLogic() const;
    std::int64_t ProgressValue() const { return _questLogic ? _questLogic->ProgressValue() : 0; }
    bool IsCompleted() const { return ProgressValue() >= goal || IsDailyFinished(); }
    /// Whether it is a daily quest that has been claimed today.
    bool IsDailyFinished() const;
    Grant Rewards() const { return ToGrant(rewards); }

    std::string QuestName = "New quest";
    std::string QuestDescription = "New quest decription";
    /// Its identity in the save.
    std::string Guid = "This must be unique";
    QuestConfig* nextQuest = nullptr;
    /// A retired quest, which is replaced by the next one without rewards.
    bool inactive = false;
    engine::Sprite* Icon = nullptr;
    int DailyActivity = 0;
    int goal = 0;
    std::vector<MarketLot> rewards;

private:
    std::optional<QuestsNames> _name;
    mutable std::unique_ptr<QuestLogic> _questLogic;
};

}  // namespace game
