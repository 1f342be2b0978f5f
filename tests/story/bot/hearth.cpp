#include "story/bot/hearth.h"
namespace story {
void Hearth::Light() {
    throw std::logic_error("no bonfire");
}
bool Hearth::NeedsFuel() const {
    return false;
}
void Hearth::Feed() {}
void Hearth::BuyUpgrade() {}
void Hearth::Sacrifice() {}
void Hearth::SacrificeSoul() {}
bool Hearth::HasUseFor(const game::Item&) const {
    return false;
}
}  // namespace story
