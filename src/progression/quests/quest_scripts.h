#pragma once

#include <memory>

#include "progression/quests/quest_subject.h"

namespace game {

class QuestLogic;
enum class QuestsNames;

/// A new instance of the script of that name.
std::unique_ptr<QuestLogic> MakeQuestLogic(QuestsNames name);
QuestSubject SubjectOf(QuestsNames name);

}  // namespace game
