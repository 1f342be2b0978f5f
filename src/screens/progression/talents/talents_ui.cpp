/*
 * Runs the window that holds the talent and profession trees, and shows the points that the active
 * tab spends. ClassSetup runs when player data loads and when a class is chosen: the setters hand
 * out the trees, headers are shown or hidden by level, and then a tab is made active. A tab change
 * sets _points, which decides the amount on show, whether the shop button is visible and which
 * currency changes matter.
 */
#include "screens/progression/talents/talents_ui.h"

#include "economy/currencies/currency_service.h"
#include "economy/skills/player_skills_service.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/state/game_state_context_service.h"
#include "foundation/util/string_extensions.h"
#include "hero/player_class_service.h"
#include "progression/tutorial/states.h"
#include "screens/items/gem_shop_link.h"
#include "screens/progression/talents/enhancement_tree_ui.h"
#include "screens/progression/talents/tree_setters.h"

namespace game {
namespace {

using engine::ui::Tab;

constexpr std::string_view T0Tree = "t0-tree", T1Tree = "t1-tree";
// The combat level that opens the class tree, and the skill level that opens a profession's tree.
constexpr int ClassTreeLevel = 10, ProfessionTreeLevel = 2;

struct ProfessionTab {
    std::string_view name;
    SkillName skill;
    CurrencyType points;
};

constexpr ProfessionTab ProfessionTabs[] = {
    {"p-mining-tree", SkillName::Mining, CurrencyType::MiningPoint},
    {"p-woodcutting-tree", SkillName::Woodcutting, CurrencyType::WoodcuttingPoint}};

CurrencyType PointsOf(const Tab& tab) {
    for (const ProfessionTab& profession : ProfessionTabs) {
        if (profession.name == tab.Name()) return profession.points;
    }
    // Tabs outside the table, the class trees among them, are paid in talent points.
    return CurrencyType::TalentPoint;
}

bool HasReached(SkillName skill, int level) {
    return PlayerSkillsService::Instance->GetLevelBySkillName(skill) >= level;
}

}  // namespace

// One state object serves the window for life, so HideUiWindow withdraws the same one that
// ShowUiWindow added.
TalentsUi::TalentsUi() : _talentsState(std::make_shared<TalentsOpenState>()) {}

void TalentsUi::Describe(engine::Fields& fields) {
    UIControllerBase::Describe(fields);
    fields.Required("talentTreeSetter", talentTreeSetter);
}

void TalentsUi::Awake() {
    UIControllerBase::Awake();
    _enhancementTreeUIs = GetComponentsInChildren<EnhancementTreeUI>();
    _modal = Root->Require("Talents");
    _shopBtn = Root->Require("btn-shop");
    _tabView = Root->Require<engine::ui::TabView>();
    _spendableText = Root->Require<engine::ui::Label>("spendable-text");
    _spendableIcon = Root->Require("spendable-icon");

    // Pushes the professions' headers to the far side.
    engine::ui::Element* headers = _tabView->Headers();
    // Add appends the separator and Insert moves it to index 2, behind the first two headers, so
    // the order of the tabs in the layout matters.
    headers->Insert(2, headers->Add("separator")->SetName("separator"));

    PlayerDataStorageService::Instance->Loaded.Subscribe(this, &TalentsUi::ClassSetup);
    CurrencyService::OnChange.Subscribe(this, &TalentsUi::OnChange);
    PlayerSkillsService::SkillChanged.Subscribe(this, &TalentsUi::SkillChanged);
}

void TalentsUi::RegisterCallbacks() {
    UIControllerBase::RegisterCallbacks();
    _tabView->ActiveTabChanged.Subscribe(this, &TalentsUi::TabViewOnActiveTabChanged);
    PlayerClassService::Instance->ClassSelected.Subscribe(this, &TalentsUi::ClassSetup);
    _shopBtn->OnClick(this, &TalentsUi::OnShopBtnClicked);
}

void TalentsUi::ShowUiWindow() {
    UIControllerBase::ShowUiWindow();
    // Levels and points may have changed while the window was closed, and the trees' own timers
    // skip a tree that is not shown.
    for (EnhancementTreeUI* tree : _enhancementTreeUIs) tree->UpdateVisuals();
    UpdateSpendableText();
    GameStateContextService::Instance->AddState(_talentsState);
}

void TalentsUi::HideUiWindow() {
    GameStateContextService::Instance->WithdrawState(*_talentsState);  // A pop-up may have opened over it since.
    UIControllerBase::HideUiWindow();
}

Tab& TalentsUi::TabNamed(std::string_view name) const {
    return *_tabView->Require<Tab>(name);
}

void TalentsUi::ClassSetup() {
    // Must come first: the tab change below selects a talent in the tab's tree, which has to be
    // the new one by then.
    for (const auto& setter : talentTreeSetter) setter->PickTree();
    // Both are needed: a Novice at combat level 12 gets no class tab, nor does another class at
    // level 9.
    const bool hasClassTree = HasReached(SkillName::Combat, ClassTreeLevel) &&
                              PlayerClassService::Instance->CurrentClass() != PlayerClass::Novice;
    TabNamed(T1Tree).Header()->SetDisplay(hasClassTree);
    // Sets the profession headers at once, without waiting for a skill to change.
    for (const ProfessionTab& profession : ProfessionTabs) SkillChanged(profession.skill);
    _tabView->SetActiveTab(&TabNamed(hasClassTree ? T1Tree : T0Tree));
    // The open tab may be the same one, with another tree in it.
    if (IsOpen()) TabViewOnActiveTabChanged(nullptr, _tabView->ActiveTab());
}

void TalentsUi::SkillChanged(SkillName skill) {
    for (const ProfessionTab& profession : ProfessionTabs) {
        if (profession.skill == skill)
            TabNamed(profession.name).Header()->SetDisplay(HasReached(skill, ProfessionTreeLevel));
    }
}

void TalentsUi::OnChange(TradableBase* changed) {
    if (changed == &CurrencyService::Instance->GetByEnum(_points)) UpdateSpendableText();
}

void TalentsUi::TabViewOnActiveTabChanged(Tab*, Tab* tab) {
    // Set before the rest, as the shop button and UpdateSpendableText both go by it.
    _points = PointsOf(*tab);
    _shopBtn->SetVisible(_points == CurrencyType::TalentPoint);
    UpdateSpendableText();
    _modal->EnableClass("talent-tree-modal", tab->Name().ends_with("tree"));
    _modal->EnableClass("description-hide", !tab->Name().starts_with("class-"));
    for (EnhancementTreeUI* tree : _enhancementTreeUIs) {
        // Trees and tabs are matched by name alone, so a tree whose tabName differs from its tab's
        // name would not be refreshed here.
        if (tree->TabName() == tab->Name()) tree->UpdateVisuals();
    }
}

void TalentsUi::UpdateSpendableText() {
    const Currency& points = CurrencyService::Instance->GetByEnum(_points);
    _spendableIcon->SetImage(points.GetSprite());
    _spendableText->SetText(StringExtensions::ToReadableFormat(points.GetCount()));
    _spendableText->EnableClass("hasPoints", points.GetCount() >= 1);
}

void TalentsUi::OnShopBtnClicked() {
    OpenGemShop("grocery-store");
}

}  // namespace game
