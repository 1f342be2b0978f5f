#pragma once

#include "engine/ui/label.h"

namespace game {
class IAPLot;
class SkinDemoController;
}  // namespace game

/// The panels that show what a real-money bundle holds. Each starts invisible.
namespace game::skin_bundles {

/// A panel that shows a bundle's skins and wings on the shop's preview character, with buttons for its weapons.
class CharacterPreview : public engine::Object {
public:
    /// The shop destroys the character whenever the pane changes, and hands over a new one on return.
    void SetCharacter(SkinDemoController& character);
    /// Does nothing, and answers false, for a lot without a skin.
    bool SelectLot(const IAPLot& lot);

protected:
    explicit CharacterPreview(engine::ui::Element& panel);

    engine::ui::Element& _root;
    engine::Handle<SkinDemoController> _skinDemoController;
    const IAPLot* _lot = nullptr;

private:
    void Dress();
};

/// The preview of the selected skin bundle card.
class SkinInfo : public CharacterPreview {
public:
    explicit SkinInfo(engine::ui::Element& panel);

private:
    void OnBundleSelected(const IAPLot& lot, const std::string& price);
};

/// The preview in a supporter bundle's pane, with a button for each of three skins.
class SupporterPackInfo : public CharacterPreview {
public:
    explicit SupporterPackInfo(engine::ui::Element& panel);
};

/// One stat of a pet: its name, then its value.
class PetStat : public engine::ui::Element {
public:
    PetStat(std::string_view name, std::string_view value);
};

/// The preview of the selected pet bundle card, with the stats that the pet has when fully grown.
class PetInfo : public engine::Object {
public:
    explicit PetInfo(engine::ui::Element& panel);

private:
    void OnBundleSelected(const IAPLot& lot, const std::string& price);

    engine::ui::Element& _root;
    const IAPLot* _lot = nullptr;
};

}  // namespace game::skin_bundles
