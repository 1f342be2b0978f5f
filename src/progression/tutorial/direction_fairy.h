#pragma once

#include <optional>
#include <string>

#include "engine/core/published.h"
#include "foundation/enums.h"
#include "progression/tutorial/cursor_ui.h"

namespace engine {
class Collider;
}

namespace game {

/// The windows whose elements a lesson can point at by name.
NAMED_ENUM(GuidedWindow, UIController, ItemManagementUI, CraftUIController, SmelteryUI, TalentsUi, MapUi);

/// The guidance pointer. When what it is to point at cannot be found, it stays as it was.
class DirectionFairy : public engine::Component, public engine::Published<DirectionFairy> {
public:
    void Describe(engine::Fields& fields) override;

    void PointAtReceiver(const std::string& receiverName, const PointerStyle& style);
    void PointAtInventoryEquipment(EquipmentType type, const PointerStyle& style);
    void PointAtInventoryItem(const std::string& itemGuid, const PointerStyle& style);
    void PointAtCraftingRecipe(const std::string& itemGuid, const PointerStyle& style);
    void PointAtShopItem(const std::string& itemGuid, const PointerStyle& style);
    void PointAtEquippedItem(EquipmentType type, const PointerStyle& style);
    void PointAtQuest(const std::string& selector, const std::string& fadeSelector, const PointerStyle& style);
    /// With a fade selector, the element must have a descendant of that name.
    void PointAtUI(GuidedWindow window, const std::string& selector, const std::string& fadeSelector,
                   const PointerStyle& style);
    /// Hides the pointer, if there is one.
    static void Stop();

    /// What it points at now, in panel units.
    const std::optional<engine::Rect>& Target() const { return _target; }
    /// Whether the point, in panel units, lies on the hand or its instruction. A newcomer taps the hand, and means
    /// what it points at, which may be out of sight.
    bool IsOnHand(engine::Vec2 point) const;
    /// The world object that it points at, if that is what it points at.
    const engine::Collider* Receiver() const { return _receiver.Get(); }
    static engine::Rect BoundsToRect(const engine::Collider& collider);

protected:
    void Awake() override { GetObject().KeepAcrossScenes(); }
    void Start() override;

private:
    void Update() override;
    void PointAt(engine::ui::Element* element, const PointerStyle& style);
    void Show(const engine::Rect& target, const PointerStyle& style);
    /// A window's element gets the tap that its hand got; a world object gets it through the hero's targeting.
    void TapTarget();

    engine::Handle<CursorUI> _cursorUI;
    std::optional<engine::Rect> _target;
    /// Set while the target is a world object, which a hand may outlive.
    engine::Handle<const engine::Collider> _receiver;
    bool _inWorld = false;
};

}  // namespace game
