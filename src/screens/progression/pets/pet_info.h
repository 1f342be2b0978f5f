#pragma once

#include "engine/ui/label.h"

namespace game {
class Pet;
struct PetInfoDto;
struct StatModification;
}  // namespace game

// The gem shop has a `PetInfo` of its own.
namespace game::pets_pane {

/// The details of one pet, with the buttons that take it along, dismiss it and lock it.
class PetInfo : public engine::ui::Element {
public:
    /// "+12", "+5%". Throws for a flat modification, which no pet has.
    static std::string GenerateText(const StatModification& modification);

    /// Call it once the layout has filled the element.
    void Init();
    Pet* GetPet() const { return _pet.Get(); }
    void SetPet(Pet& pet);

private:
    void ShowLevel(const PetInfoDto& info);
    void ShowStats(const PetInfoDto& info);
    void ShowPerks(const PetInfoDto& info);
    void ActivatePet();
    void DeactivatePet();
    void TogglePetLock();

    engine::Handle<Pet> _pet;
    engine::ui::Label *_nameLabel = nullptr, *_levelTextLabel = nullptr, *_expTextLabel = nullptr;
    engine::ui::Label *_buffText = nullptr, *_buffUsages = nullptr;
    Element *_icon = nullptr, *_skinPreview = nullptr, *_skinPreviewIcon = nullptr;
    Element *_activateButton = nullptr, *_dismissButton = nullptr, *_lockToggle = nullptr;
    Element *_statContainer = nullptr, *_petStatContainer = nullptr, *_perkCollection = nullptr;
    Element *_levelBar = nullptr, *_buffContainer = nullptr;
};

}  // namespace game::pets_pane
