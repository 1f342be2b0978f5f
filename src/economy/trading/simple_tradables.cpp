/*
 * Reads the simple tradables from content and passes the daily card on to the visitors, which do
 * the actual work.
 */
#include "economy/trading/simple_tradables.h"

#include "engine/render/sprite.h"
#include "foundation/enums.h"

namespace game {

void Experience::Describe(engine::Fields& fields) {
    fields.Required("skillName", skillName);
    fields.Required("sprite", sprite);
}

std::string Experience::GetName() const {
    // The enum's own name is shown, so renaming a SkillName value changes this text.
    return engine::EnumName(skillName) + " Exp";
}

void DummyTradable::Describe(engine::Fields& fields) {
    fields("text", text);
    fields("sprite", sprite);
}

void AddDailyCardTradable::Describe(engine::Fields& fields) {
    fields.Required("sprite", sprite);
}

bool AddDailyCardTradable::Accept(IAcquirableVisitor& visitor, float amount) {
    // Passing *this selects the visitor's overload for this kind, which counts whole days.
    return visitor.Acquire(*this, engine::ToInt(amount));
}

bool AddDailyCardTradable::Accept(ICheckAcceptablityVisitor& visitor, float amount) {
    return visitor.CanAccept(*this, engine::ToInt(amount));
}

}  // namespace game
