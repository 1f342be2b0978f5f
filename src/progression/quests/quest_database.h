#pragma once

#include "progression/keyed_database.h"

namespace game {

class QuestConfig;

/// Every quest of the game, by guid and by name.
class QuestDatabase : public KeyedDatabase<QuestConfig> {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// By the Pascal form of the quest's name; null when there is none.
    QuestConfig* GetByQuestName(std::string_view name) const;

private:
    const std::string& KeyOf(const QuestConfig& quest) const override;
};

}  // namespace game
