/*
 * Rebuilds the stat rows from the player's collection when the window is shown and on each change
 * while it is open. Nothing is updated in place: both columns are emptied and filled again.
 */
#include "ui/windows/stat_panel.h"

#include "economy/stats/primary_stats.h"
#include "economy/stats/stats_collection_services.h"
#include "engine/core/number_format.h"
#include "engine/ui/label.h"

namespace game {

using namespace EnumExtensions;

void StatPanel::CustomAwake() {
    Awake();
    _primaryStats = Root->Require("Primary");
    _secondaryStats = Root->Require("Secondary");
}

void StatPanel::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    // A closed window can skip the work, since `ShowUiWindow` rebuilds the list anyway.
    PlayerStatsCollectionService::Changed.Subscribe(this, [this] {
        if (IsOpen()) UpdateStats();
    });
}

void StatPanel::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    UpdateStats();
}

void StatPanel::UpdateStats() {
    const auto stats = PlayerStatsCollectionService::Instance->GetAllStats();
    _primaryStats->Clear();
    _secondaryStats->Clear();
    for (const Stat stat : stats->Keys()) {
        if (IsHidden(stat)) continue;
        if (dynamic_cast<IPrimaryStat*>(stats->Find(stat))) {
            _primaryStats->Add("primaryStat");
            continue;
        }
        // Two rows stand side by side, so the stripes change every second row.
        const bool darker = _secondaryStats->Children().size() % 4 < 2;
        // With 0 or 1 rows in place the new one is darker, with 2 or 3 it is not, and with 4 it is
        // again.
        engine::ui::Element* row = _secondaryStats->Add(darker ? "secondaryStat darker" : "secondaryStat");
        const std::string unit = GetUnit(stat);
        row->Add<engine::ui::Label>(GetDescription(stat), "description");
        // Percent stats are stored as fractions, so 0.125 is shown as 12.5 with its "%".
        row->Add<engine::ui::Label>(engine::format::Trimmed(stats->GetValue(stat) * (unit == "%" ? 100.f : 1.f), 2) +
                                    unit);
    }
}

}  // namespace game
