#pragma once

#include <memory>

namespace game {

class QuestLogic;
enum class QuestsNames;

/// A new instance of the script of that name.
std::unique_ptr<QuestLogic> MakeQuestLogic(QuestsNames name);

}  // namespace game
