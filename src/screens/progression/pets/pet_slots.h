#pragma once

#include "engine/ui/label.h"

namespace game {

class Pet;
class PetSkinScriptable;

/// A square that shows a picture, a level and a tier.
class SlotBase : public engine::ui::Element {
public:
    static constexpr std::string_view Selected1 = "selected-1", Selected2 = "selected-2";

    /// Ignores anything but the two marks above.
    void Select(std::string_view type);
    void Deselect();
    /// Both are 0 for an empty slot.
    int Level() const { return _level; }
    int Tier() const { return _tier; }

protected:
    SlotBase();
    void SetLevel(int level);
    void SetTier(int tier);

    Element* _icon;
    engine::ui::Label* _currentLabel;

private:
    engine::ui::Label *_levelLabel, *_tierLabel;
    int _level = 0, _tier = 0;
};

/// Keeps a mark on at most one slot, which may be rebuilt or dropped in the meantime.
class SlotMark {
public:
    explicit SlotMark(std::string_view type = SlotBase::Selected1) : _type(type) {}
    /// Null only takes the mark away.
    void MoveTo(SlotBase* slot);

private:
    std::string_view _type;
    engine::Handle<SlotBase> _slot;
};

/// A slot of a pet list.
class PetSlot : public SlotBase {
public:
    /// For every filled slot of every window.
    static inline engine::Event<PetSlot&, Pet&> OnClick;

    PetSlot();
    void ReadAttributes(engine::ui::Attributes& attributes) override;

    Pet* GetPet() const { return _pet.Get(); }
    void SetPet(Pet& pet);
    /// The hero whom the pet is with, or -1.
    int ActiveSlot() const { return _activeSlot; }
    void SetActiveSlot(int hero);

private:
    Element* _lockIcon;
    engine::Handle<Pet> _pet;
    int _activeSlot = -1;
};

/// A slot of the skin list.
class SkinSlot : public SlotBase {
public:
    static inline engine::Event<SkinSlot&, PetSkinScriptable&> OnClick;

    SkinSlot();
    void SetSkin(PetSkinScriptable& skin);

private:
    PetSkinScriptable* _skin = nullptr;
};

/// The slots of all the pets that the account may own.
class PetSlotContainer : public engine::ui::Element {
public:
    std::vector<PetSlot*> Slots() const { return QAll<PetSlot>(); }
    /// Null when no slot holds it.
    PetSlot* SlotOf(const Pet& pet) const;
    /// Replaces every slot.
    void SetPets(const std::vector<std::shared_ptr<Pet>>& pets);
    /// The same, with the account's pets.
    void ReInit();
    /// Enables the filled slots that pass the test, and disables all others.
    void EnableWhere(const std::function<bool(const PetSlot&)>& test);
};

/// One slot for each skin.
class SkinSlotContainer : public engine::ui::Element {
public:
    void SetSkins(const std::vector<PetSkinScriptable*>& skins);
};

}  // namespace game
