#pragma once

#include "engine/scene/component.h"
#include "ports/buff_row.h"

namespace engine::ui {
class Element;
class Label;
}  // namespace engine::ui

namespace game {

/// The row of running status effects, each an icon over its remaining time.
class BuffWatchUI : public engine::Component, public IBuffRow {
public:
    /// Moves the row to the HUD layout under `root`.
    void Init(engine::ui::Element& root);
    void SetBuffs(const engine::OrderedMap<std::string, float>& buffs) override;

private:
    struct Entry {
        std::string key;
        /// Null for an effect that has no asset.
        engine::ui::Label* label;
    };

    void Rebuild(const engine::OrderedMap<std::string, float>& buffs);

    engine::ui::Element* _buffWatchContainer = nullptr;
    std::vector<Entry> _entries;
};

}  // namespace game
