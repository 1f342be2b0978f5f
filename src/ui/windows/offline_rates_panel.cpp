/*
 * Turns one set of offline data into the texts of the menu's labels. The combat and gathering
 * blocks are both filled on each call, and the current action decides which of them is displayed.
 * Rates without a value come out as zero.
 */
#include "ui/windows/offline_rates_panel.h"

#include "engine/core/number_format.h"
#include "engine/ui/label.h"
#include "foundation/save/hero_model.h"
#include "foundation/util/string_extensions.h"

namespace game {
namespace {

using engine::ui::Element;
using engine::ui::Label;

std::string Whole(std::optional<float> rate) {
    return engine::format::Fixed(rate.value_or(0), 0);
}

std::string Readable(std::optional<float> rate) {
    return rate ? StringExtensions::ToReadableFormat(*rate) : "0";
}

// Expects a fraction: 0.25 becomes "25%", and no value becomes "0%".
std::string Percentage(std::optional<float> fraction) {
    return Whole(fraction.value_or(0) * 100) + "%";
}

void SetRate(const Element& group, const char* name, const std::string& text) {
    group.Require(name)->Require<Label>("Value")->SetText(text);
}

}  // namespace

void DrawOfflineRates(Element& root, const OfflineData& data) {
    root.Require<Label>("Action")->SetText(data.action.empty() ? "No gains" : data.action);
    Element& picture = *root.Require("MonsterImage");
    picture.SetImage(data.sprite);
    picture.SetDisplay(data.sprite != nullptr);
    SetRate(root, "OfflineRate", Percentage(data.OfflineRate));

    // Having no action counts as combat, so an idle hero sees the combat block with its zeros. An
    // action not named here shows the gathering block.
    const bool fights = data.action.empty() || data.action == "Killing" || data.action == "No gains";
    Element& combat = *root.Require("CombatStats");
    combat.SetDisplay(fights);
    SetRate(combat, "Xp", Readable(data.XpPerHour));
    SetRate(combat, "Kills", Whole(data.KillsPerHour));
    SetRate(combat, "Gold", Readable(data.GoldPerHour));
    // Without a value this shows a bare "0", where `Percentage` would give "0%".
    SetRate(combat, "Alive", data.Efficiency ? Percentage(data.Efficiency) : "0");

    Element& gathering = *root.Require("SkillStats");
    gathering.SetDisplay(!fights);
    SetRate(gathering, "Xp", Whole(data.XpPerHour));
    // Gathering reuses the kill rate field for its swings.
    SetRate(gathering, "Swings", Whole(data.KillsPerHour));
    SetRate(gathering, "Resource", Whole(data.GuaranteedDropsPerHour));
    SetRate(gathering, "Efficiency", Percentage(data.Efficiency));
}

}  // namespace game
