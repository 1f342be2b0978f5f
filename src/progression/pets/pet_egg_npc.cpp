/*
 * Shows the countdown of the free egg and passes the player's interaction on to it. Install finds
 * the labels that the other methods write to, and Update refreshes them only while the egg is
 * open. The cooldown itself stays with PetService's egg, which is asked anew each frame.
 */
#include "progression/pets/pet_egg_npc.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "foundation/util/string_extensions.h"
#include "progression/pets/pet_service.h"
#include "world/layout_check.h"

namespace game {

void PetEggNpc::Describe(engine::Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
}

void PetEggNpc::Validate(engine::Problems& problems) {
    // These are the names that Install requires, so the two must change together.
    RequireElements(*this, problems, {"Container", "timer", "ready"});
}

void PetEggNpc::Install() {
    const engine::ui::Element& container = *RequireComponent<engine::ui::UIDocument>().Root()->Require("Container");
    _timer = container.Require<engine::ui::Label>("timer");
    _readyElement = container.Require("ready");
}

void PetEggNpc::Open() {
    _opened = true;
    // Forgetting the shown second makes the next Update write the time, even over a text that
    // SetDescription put in the same label.
    _shownSeconds.reset();
}

void PetEggNpc::Close() {
    _opened = false;
    // Brings the timer label back, which also carries the description of a closed egg.
    ShowReady(false);
}

void PetEggNpc::SetDescription(const std::string& text) {
    _timer->SetText(text);
}

void PetEggNpc::Interact() {
    // No check for readiness is needed, as Collect makes its own.
    if (_opened) PetService::Instance->Egg().Collect();
}

void PetEggNpc::ShowReady(bool ready) {
    _timer->SetDisplay(!ready);
    _readyElement->SetDisplay(ready);
}

void PetEggNpc::Update() {
    if (!_opened) return;
    const PetEgg& egg = PetService::Instance->Egg();
    // Raised to zero once overdue, so that the test for exactly 0 ticks below holds and no
    // negative time is shown.
    const engine::TimeSpan left = std::max(egg.GetEggTime(), engine::TimeSpan{});
    ShowReady(left.ticks == 0);
    // With 1 of 4 hours left the sprite is filled to 1 - 1/4 = 0.75.
    _spriteRenderer->fill = engine::Clamp01(1 - static_cast<float>(left.TotalHours()) / egg.EggCooldownHours());

    const std::int64_t seconds = left.ticks / engine::TimeSpan::TicksPerSecond;
    // The text is built only when the whole second changes. An empty _shownSeconds differs from
    // any number, so the first frame after Open writes too.
    if (std::exchange(_shownSeconds, seconds) != seconds) _timer->SetText(StringExtensions::ToProcessTimeString(left));
}

}  // namespace game
