/*
 * Draws one hero slot and passes the player's clicks on to AlternativeCharactersService. Three
 * flags, for a hero, an open slot and a creation under way, decide which part of the card is
 * displayed, and UpdateDisplay turns them into visibility. SetHero fills the card and opens it,
 * while CheckUnlock opens an empty one by its trigger. AltsUI makes the cards and has them refresh
 * their offline time about once a second while its window is open.
 */
#include "screens/progression/heroes/hero_visual.h"

#include <fmt/format.h>

#include "economy/trading/unlock_trigger_base.h"
#include "foundation/enums.h"
#include "foundation/time/ntp_time_service.h"
#include "foundation/util/clientside_verification.h"
#include "foundation/util/string_extensions.h"
#include "progression/heroes/alternative_characters_service.h"
#include "progression/heroes/hero_dto.h"

namespace game {
namespace {

using engine::ui::ByClass;
using engine::ui::TextField;

/// Leaves the element with just its own class and the variant.
void SetVariant(engine::ui::Element& card, std::string_view styleClass, std::string_view variant) {
    engine::ui::Element* element = card.Require(ByClass(styleClass));
    // Clearing removes the variant of an earlier call, which would otherwise style the element
    // together with the new one. The own class has to go back on, as the next call finds the
    // element by it.
    element->ClearClasses();
    element->AddClass(styleClass);
    element->AddClass(variant);
}

/// The time since a stored date. A hero who has never been played has the stamp 0.
std::string GetOfflineText(std::int64_t stamp) {
    // A stamp of 0 is not read as a date but gives an empty span.
    const engine::TimeSpan away =
        stamp == 0 ? engine::TimeSpan{} : NtpTimeService::NowOrDevice() - engine::DateTime::FromBinary(stamp);
    return StringExtensions::ToProcessTimeString(away);
}

// The names are style classes of the card. A value outside the four classes throws instead of
// leaving the card without a style.
std::string_view StyleOf(PlayerClass playerClass) {
    switch (playerClass) {
        case PlayerClass::Novice: return "novice";
        case PlayerClass::Warrior: return "warrior";
        case PlayerClass::Mage: return "mage";
        case PlayerClass::Rogue: return "rogue";
    }
    throw std::out_of_range("Unknown hero class");
}

}  // namespace

HeroVisual::HeroVisual(int heroId, const UnlockTriggerBase* trigger) : _heroId(heroId), _trigger(trigger) {
    // The layout has to be loaded first, because the elements looked up below come from it.
    Load("UXML/Progression/HeroCard");
    Require("select")->OnClick(this, &HeroVisual::HandlePlayButtonClick);
    Require(ByClass("hero-empty"))->OnClick(this, &HeroVisual::HandleNewHeroClick);
    Require("create")->OnClick(this, &HeroVisual::CreateClick);
    SetUnlocked(false, "");
}

void HeroVisual::SetLabel(const char* name, std::string_view text) {
    Require<engine::ui::Label>(name)->SetText(text);
}

// The order matters: SetActivity falls back on _look for the picture and writes the offline time
// only when _hasHero is set. SetUnlocked comes last and redraws the card with the new flags.
void HeroVisual::SetHero(const HeroDTO& hero) {
    _hasHero = true;
    _look = hero.Look;
    SetActivity(hero);
    SetVariant(*this, "level-container", StyleOf(hero.PlayerClass));
    SetLabel("class", engine::EnumName(hero.PlayerClass));
    SetLabel("level", fmt::format("Lv. {}", hero.CombatLevel));
    SetLabel("nickname", hero.Nickname);
    EnableClass("current", hero.Current);
    // The hero in play shows "current" and "online", and every other hero shows "select" and
    // "offline" in their place.
    for (const char* name : {"select", "offline"}) Require(name)->SetDisplay(!hero.Current);
    for (const char* name : {"current", "online"}) Require(name)->SetDisplay(hero.Current);
    SetUnlocked(true, "");
}

void HeroVisual::SetActivity(const HeroActivity& activity) {
    _offlineStarted = activity.OfflineLastUpdated;
    SetLabel("target", activity.ActionName);
    // A hero that fights nothing is shown as it looks; without a skin the style sheet's plain hero stands there.
    Require(ByClass("existing-hero__action-image"))->SetImage(activity.ActionImage ? activity.ActionImage : _look);
    SetVariant(*this, "existing-hero__skill-icon", engine::EnumName(activity.Skill));
    UpdateOfflineTime();
}

// Does nothing on an empty card, so AltsUI can call it for every slot without asking which ones
// hold a hero.
void HeroVisual::UpdateOfflineTime() {
    if (_hasHero) SetLabel("offline-time", GetOfflineText(_offlineStarted));
}

// Without a trigger the state stays as it was, so a new card with no condition answers false until
// SetHero opens it.
bool HeroVisual::CheckUnlock() {
    if (_trigger) SetUnlocked(_trigger->IsUnlocked(), _trigger->ConditionFormatted());
    return _unlocked;
}

void HeroVisual::SetUnlocked(bool unlocked, std::string_view lockReason) {
    _unlocked = unlocked;
    SetLabel("lock-reason", lockReason);
    Require("requirement")->SetVisible(!lockReason.empty());
    UpdateDisplay();
}

// Exactly one of the first three parts is displayed: the hero if there is one, else the creation
// form if it was asked for, else the empty slot. Within the empty slot, the unlocked flag picks
// between the offer and the lock.
void HeroVisual::UpdateDisplay() {
    EnableClass("locked", !_unlocked);
    Require(ByClass("existing-hero"))->SetDisplay(_hasHero);
    Require(ByClass("hero-empty"))->SetDisplay(!_hasHero && !_isCreating);
    Require(ByClass("create-hero"))->SetDisplay(!_hasHero && _isCreating);
    Require(ByClass("hero-empty__available"))->SetDisplay(_unlocked);
    Require(ByClass("hero-empty__locked"))->SetDisplay(!_unlocked);
}

void HeroVisual::HandlePlayButtonClick() {
    AlternativeCharactersService::Instance->TryChangeHeroTo(_heroId);
}

void HeroVisual::HandleNewHeroClick() {
    // The empty part takes clicks while the slot is locked too, so the lock has to be tested here.
    if (!_unlocked) return;
    _isCreating = true;
    UpdateDisplay();
}

// The error mark follows the verdict both ways, so a valid name also removes the mark of a failed
// attempt. The hero is created under this card's slot number, and only with a name that passed.
void HeroVisual::CreateClick() {
    const std::string name = Require<TextField>()->Value();
    const ClientsideVerification::Verdict verdict = ClientsideVerification::ValidateNickname(name);
    Require(ByClass("custom-input-field"))->EnableClass("error", !verdict.ok);
    SetLabel("error", verdict.message);
    if (verdict.ok) AlternativeCharactersService::Instance->CreateHero(name, _heroId);
}

}  // namespace game
