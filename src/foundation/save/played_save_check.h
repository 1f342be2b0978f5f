#pragma once

#include "engine/core/json.h"

namespace game {

struct PlayerDataModel;

/// The rules that a played save answers to as a whole, beyond what each record's fields declare (needed unless
/// optional since a version, within the range that writers emit, no null record, no repeated key). Each rule is one
/// named check; the first that fails throws `engine::JsonError`, naming the record.
void CheckPlayedSave(const engine::Json& save, const PlayerDataModel& model);

}  // namespace game
