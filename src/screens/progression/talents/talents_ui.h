#pragma once

#include <vector>

#include "engine/ui/ui.h"
#include "foundation/enums.h"
#include "ports/talents_screen.h"
#include "ui/framework/ui_controller_base.h"

namespace game {

class EnhancementTreeSetter;
class EnhancementTreeUI;
class TradableBase;

/// The window in which talent, mining and woodcutting points are spent: one tab for each tree that the hero has.
class TalentsUi : public UIControllerBase, public ITalentsScreen {
public:
    TalentsUi();
    void Describe(engine::Fields& fields) override;

    void ShowUiWindow() override;
    void HideUiWindow() override;
    engine::ui::Element* RootElement() const override { return Root; }

    std::vector<engine::Handle<EnhancementTreeSetter>> talentTreeSetter;

private:
    void Awake() override;
    void RegisterCallbacks() override;

    void ClassSetup();
    void SkillChanged(SkillName skill);
    void OnChange(TradableBase* changed);
    void TabViewOnActiveTabChanged(engine::ui::Tab* previous, engine::ui::Tab* tab);
    void UpdateSpendableText();
    void OnShopBtnClicked();
    engine::ui::Tab& TabNamed(std::string_view name) const;

    std::shared_ptr<IState> _talentsState;
    std::vector<EnhancementTreeUI*> _enhancementTreeUIs;
    engine::ui::Element *_modal = nullptr, *_shopBtn = nullptr, *_spendableIcon = nullptr;
    engine::ui::TabView* _tabView = nullptr;
    engine::ui::Label* _spendableText = nullptr;
    /// What the selected tab is paid in.
    CurrencyType _points = CurrencyType::TalentPoint;
};

}  // namespace game
