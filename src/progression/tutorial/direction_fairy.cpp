#include "progression/tutorial/direction_fairy.h"

#include <fmt/core.h>

#include "economy/items/equippable_item.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_router.h"
#include "ports/crafting_screen.h"
#include "ports/death_panel.h"
#include "ports/hud.h"
#include "ports/inventory_screen.h"
#include "ports/map_window.h"
#include "ports/quest_tracker.h"
#include "ports/smeltery_screen.h"
#include "ports/talents_screen.h"
#include "progression/tutorial/fairy_receiver.h"

namespace game {

namespace {

using engine::ui::Element;

template <class Port>
Element* RootOf() {
    return Port::Instance ? Port::Instance->RootElement() : nullptr;
}

Element* RootOf(GuidedWindow window) {
    switch (window) {
        case GuidedWindow::UIController: return RootOf<IHud>();
        case GuidedWindow::ItemManagementUI: return RootOf<IInventoryScreen>();
        case GuidedWindow::CraftUIController: return RootOf<ICraftingScreen>();
        case GuidedWindow::SmelteryUI: return RootOf<ISmelteryScreen>();
        case GuidedWindow::TalentsUi: return RootOf<ITalentsScreen>();
        case GuidedWindow::MapUi: return RootOf<IMapWindow>();
    }
    return nullptr;
}

Element* Find(const Element* within, const std::string& name) {
    return within ? within->Q(name) : nullptr;
}

/// Whether the document lies over the point, in panel units: it takes the pointer there, or its shade dims it.
bool Covers(engine::ui::Document& document, engine::Vec2 point) {
    document.Refresh();
    if (engine::ui::PointerRouter::Pick(document, point)) return true;
    const auto dims = [point](engine::ui::Element* shade) {
        return shade->IsShown() && shade->WorldRect().Contains(point);
    };
    return std::ranges::any_of(document.QAll(engine::ui::ByClass("backdrop")), dims);
}

/// Whether the target at the point, in panel units, lies in sight and reach: nothing of another document, such as a
/// window or pop-up, lies over it but the pointer's own shade and hand. A world object has no document. A hint at
/// what the player has covered waits.
bool InSight(engine::Vec2 point, const engine::ui::Document* own) {
    // A fallen hero can do nothing but rise, whose panel leaves most of the screen in sight: every hint waits.
    if (IDeathPanel::Instance && IDeathPanel::Instance->IsShown()) return false;
    const std::vector<engine::ui::Document*>& documents = engine::ui::Documents();
    for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
        if (*document == own) return true;
        if (!(*document)->IsActive() || (*document)->panelName == "TutorialPanelSettings") continue;
        if (Covers(**document, point)) return false;
    }
    return true;
}

/// How far into its target the hand reaches at the end of a tap, in panel units, as its style sheet has it.
constexpr float FingertipReach = 50;

/// The object's bounds in panel units, raised over the names that stand above it or the object it is part of: the hand,
/// which comes from above, points at the name rather than hide it.
engine::Rect WithNames(const engine::Collider& collider) {
    engine::Rect bounds = DirectionFairy::BoundsToRect(collider);
    // A part, such as a portal's count of kills, stands under the name of the whole.
    const std::vector<engine::GameObject*> tops = engine::World::Roots();
    const engine::GameObject* whole = &collider.GetObject();
    while (whole->Parent() && std::ranges::find(tops, whole) == tops.end()) whole = whole->Parent();
    for (const engine::WorldText* name : whole->GetComponentsInChildren<engine::WorldText>()) {
        if (!name->plate || name->text.empty()) continue;
        const engine::Vec2 nameTop = name->GetObject().Position() + engine::Vec2{0, name->fontSize};
        const float top = engine::ui::WorldToPanel(nameTop).y - FingertipReach;
        if (top >= bounds.y) continue;
        bounds.height += bounds.y - top;
        bounds.y = top;
    }
    return bounds;
}

IInventoryScreen::ItemTest IsGearFor(EquipmentType type) {
    return [type](const Item& item) {
        const auto* gear = dynamic_cast<const EquippableItem*>(&item);
        return gear && gear->equipmentType == type;
    };
}

}  // namespace

void DirectionFairy::Describe(engine::Fields& fields) {
    fields.Required("cursorUI", _cursorUI);
}

void DirectionFairy::PointAtReceiver(const std::string& receiverName, const PointerStyle& style) {
    for (const FairyReceiver* receiver : engine::World::FindAll<FairyReceiver>()) {
        if (receiver->uniqueName != receiverName || !receiver->IsEnabled()) continue;
        const auto* collider = receiver->GetComponent<engine::Collider>();
        if (!collider) throw std::runtime_error("Component must have Collider2D");
        PointerStyle own = style;
        if (!receiver->instructions.empty()) own.Instructions = receiver->instructions;
        const engine::Rect target = WithNames(*collider);
        if (!InSight(target.Center(), nullptr)) return Stop();
        Show(target, own);
        _receiver = collider;
        _inWorld = true;
        return;
    }
}

void DirectionFairy::PointAtInventoryEquipment(EquipmentType type, const PointerStyle& style) {
    if (auto* screen = IInventoryScreen::Instance) PointAt(screen->FindInventorySlot(IsGearFor(type)), style);
}

void DirectionFairy::PointAtInventoryItem(const std::string& itemGuid, const PointerStyle& style) {
    const auto hasGuid = [&](const Item& item) { return item.guid == itemGuid; };
    if (auto* screen = IInventoryScreen::Instance) PointAt(screen->FindInventorySlot(hasGuid), style);
}

void DirectionFairy::PointAtCraftingRecipe(const std::string& itemGuid, const PointerStyle& style) {
    if (auto* screen = ICraftingScreen::Instance) PointAt(screen->GetSlotByResultGuid(itemGuid), style);
}

void DirectionFairy::PointAtShopItem(const std::string& itemGuid, const PointerStyle& style) {
    if (auto* screen = IInventoryScreen::Instance) PointAt(screen->GetShopItem(itemGuid), style);
}

void DirectionFairy::PointAtEquippedItem(EquipmentType type, const PointerStyle& style) {
    if (auto* screen = IInventoryScreen::Instance) PointAt(screen->FindEquipmentSlot(IsGearFor(type)), style);
}

void DirectionFairy::PointAtQuest(const std::string& selector, const std::string& fadeSelector,
                                  const PointerStyle& style) {
    PointAt(Find(Find(RootOf<IQuestTracker>(), selector), fadeSelector), style);
}

void DirectionFairy::PointAtUI(GuidedWindow window, const std::string& selector, const std::string& fadeSelector,
                               const PointerStyle& style) {
    Element* element = Find(RootOf(window), selector);
    if (element && !fadeSelector.empty() && !element->Q(fadeSelector)) {
        throw std::runtime_error(fmt::format("No Fade Element found on {0} {1}", engine::EnumName(window), selector));
    }
    PointAt(element, style);
}

void DirectionFairy::Stop() {
    if (!Instance) return;
    Instance->_target.reset();
    Instance->_receiver = nullptr;
    Instance->_inWorld = false;
    Instance->_cursorUI->Stop();
}

engine::Rect DirectionFairy::BoundsToRect(const engine::Collider& collider) {
    const engine::Rect bounds = collider.Bounds();
    return engine::Rect::Between(engine::ui::WorldToPanel({bounds.x, bounds.Max().y}),
                                 engine::ui::WorldToPanel({bounds.Max().x, bounds.y}));
}

void DirectionFairy::PointAt(Element* element, const PointerStyle& style) {
    if (!element) return;
    // An element that is not displayed has no place on the screen to point at.
    const engine::Rect box = element->WorldRect();
    if (box.IsEmpty()) return;
    if (!InSight(box.Center(), element->OwnerDocument())) return Stop();
    // A veil whose one opening cannot be tapped would leave the player nothing to do but wait.
    PointerStyle shown = style;
    shown.Blocking = shown.Blocking && element->IsEnabled();
    Show(box, shown);
}

void DirectionFairy::Update() {
    // Its object went with the scene, or with a death: a hand left over its place would ask for what is not there.
    if (_inWorld && !_receiver) Stop();
}

void DirectionFairy::Start() {
    _cursorUI->PointerTapped.Subscribe(this, &DirectionFairy::TapTarget);
}

bool DirectionFairy::IsOnHand(engine::Vec2 point) const {
    return _target && _cursorUI->IsOnPointer(point);
}

void DirectionFairy::TapTarget() {
    if (!_target || _inWorld) return;
    const engine::Vec2 point = engine::ui::PanelToScreen(_target->Center());
    _cursorUI->LetTapsThrough();  // The fingertip may lie over the target's middle.
    engine::Input::Instance->Queue({.kind = engine::InputEvent::Kind::PointerDown, .position = point});
    engine::Input::Instance->Queue({.kind = engine::InputEvent::Kind::PointerUp, .position = point});
}

void DirectionFairy::Show(const engine::Rect& target, const PointerStyle& style) {
    _target = target;
    _receiver = nullptr;
    _inWorld = false;
    _cursorUI->Show(target, style);
}

}  // namespace game
