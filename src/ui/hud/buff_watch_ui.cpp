/*
 * Shows the running effects as icons with countdown labels. SetBuffs compares the incoming keys
 * with _entries, calls Rebuild when they differ, and then writes the remaining times into the
 * labels. Until Init has supplied a container, it does nothing.
 */
#include "ui/hud/buff_watch_ui.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "foundation/util/string_extensions.h"
#include "hero/effects/status_effect.h"

namespace game {

void BuffWatchUI::Init(engine::ui::Element& root) {
    _buffWatchContainer = root.Require("buff-watch");
    // Empties _entries as well, so no label of an earlier layout is written to and the next
    // SetBuffs fills the new row.
    Rebuild({});
}

void BuffWatchUI::SetBuffs(const engine::OrderedMap<std::string, float>& buffs) {
    if (!_buffWatchContainer) return;
    // This runs every frame, so the elements are kept for as long as the same effects run.
    const auto sameKey = [](const auto& buff, const Entry& entry) { return buff.first == entry.key; };
    // Length and order count too: a changed order of the same keys also rebuilds the row.
    if (!std::equal(buffs.begin(), buffs.end(), _entries.begin(), _entries.end(), sameKey)) Rebuild(buffs);
    auto entry = _entries.begin();
    for (const auto& [key, seconds] : buffs) {
        // The iterator advances even when the label is null, which keeps it in step with buffs.
        if (auto* label = (entry++)->label) label->SetText(StringExtensions::ToProcessTimeString(seconds));
    }
}

void BuffWatchUI::Rebuild(const engine::OrderedMap<std::string, float>& buffs) {
    _buffWatchContainer->Clear();
    _entries.clear();
    for (const auto& [key, seconds] : buffs) {
        // Recorded even without an asset; otherwise the keys would never match and the row would
        // be rebuilt on each call.
        _entries.push_back({key, nullptr});
        const StatusEffectScriptable* effect = StatusEffectConfig::Instance->GetStatusEffectByKey(key);
        if (!effect) continue;
        engine::ui::Element* icon = _buffWatchContainer->Add("buff");
        icon->SetImage(effect->icon);
        _entries.back().label = icon->Add<engine::ui::Label>("", "buff-label");
    }
}

}  // namespace game
