#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace game {

class IState;
struct OfflineGain;

/// One gain of the offline pop-up: a glowing icon over its amount.
class AfkGainVisual : public engine::ui::Element {
public:
    AfkGainVisual();
    /// `caption` says what the amount counts, such as "Kills".
    void Hold(const engine::Sprite* sprite, float amount, const std::string& caption = {});

private:
    Element* _icon;
    engine::ui::Label* _count;
    engine::ui::Label* _caption;
};

/// Shows what the hero earned while away. Only collecting closes it.
class OfflineProgressPopup : public engine::Component {
public:
    OfflineProgressPopup();
    void Describe(engine::Fields& fields) override;

    void Show(const std::string& duration, const OfflineGain& gain);
    bool IsActive() const { return _isActive; }

private:
    void Awake() override;
    void Hide();
    void OnCollectBtn();

    engine::Sprite* _experienceIcon = nullptr;
    engine::Sprite* _mobKillIcon = nullptr;
    engine::Sprite* _goldIcon = nullptr;
    std::shared_ptr<IState> _state;
    engine::ui::Element* _root = nullptr;
    engine::ui::Element* _gainsContainer = nullptr;
    engine::ui::Label* _offlineTime = nullptr;
    bool _isActive = false;
};

}  // namespace game
