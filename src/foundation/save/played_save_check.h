#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace game {

struct PlayerDataModel;

/// What a save's breach of a rule over the whole save costs. A breach that a repair would lose progress by is damage,
/// and the copy is refused; one that an older build could leave, and whose repair loses nothing, is mended at the load.
enum class SaveRuleKind { Refuse, MakeWhole };

class WholeSave;

/// One rule that a played save answers to as a whole, beyond what each record's fields declare (needed unless optional
/// since a version, within the range that writers emit, no null record, no repeated key).
struct SaveRule {
    std::string_view name;
    SaveRuleKind kind;
    /// What a breach is, with `{}` for what breaks it, as "the account lacks the skin \"{}\"".
    std::string_view words;
    /// Looks for breaches, tells each to the save, and mends it where the rule makes whole.
    void (*apply)(WholeSave& save, const SaveRule& rule);
};

/// Every rule, those that make whole before those that refuse, so that nothing that is mended is refused.
std::span<const SaveRule> SaveRules();

/// Holds a played save to every rule. `strict`: the save is of a version that emits every needed field, and a breach
/// of a rule that refuses throws `engine::JsonError`, naming the record and the rule's words. A breach of a rule that
/// makes whole is mended in the model in any save, and told in the log; the answer says each, one line apiece.
std::vector<std::string> JudgeWholeSave(const engine::Json& save, PlayerDataModel& model, bool strict);

}  // namespace game
