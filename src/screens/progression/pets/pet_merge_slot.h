#pragma once

#include "engine/ui/label.h"

namespace game {

class Pet;
class PetSkinScriptable;

/// Drives one of the breeder's large frames, which shows the chosen pet or skin.
class PetMergeSlot : public engine::Object {
public:
    explicit PetMergeSlot(engine::ui::Element& container);

    /// Raised only while it holds a pet.
    engine::Event<> OnClick;

    Pet* GetPet() const { return _pet.Get(); }
    void SetPet(Pet& pet);
    /// Whether to show that the pet is about to gain a tier.
    void SetTierUp(bool tierUp);
    void SetSkin(const PetSkinScriptable& skin);
    void SetSkinPreview(const PetSkinScriptable& skin);
    void Clear();

private:
    void SetText(const char* label, std::string_view text);

    engine::ui::Element& _container;
    engine::ui::Element *_icon, *_skinPreview;
    engine::Handle<Pet> _pet;
};

}  // namespace game
