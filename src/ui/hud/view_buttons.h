#pragma once

#include "engine/ui/element.h"

// The HUD's buttons that open a view through `UIService`.
namespace game {

/// Whether the main hero has been to the scene, which is what unlocks most of the HUD.
bool MainHeroHasVisited(std::string_view scene);

/// A button that ignores clicks while it is not available, and is hidden then. It is looked at again at every scene
/// change.
class BarNewButtonBase : public engine::Object {
public:
    explicit BarNewButtonBase(engine::ui::Element& root);
    virtual void UpdateAvaiabling();

protected:
    virtual bool IsAvalable() const = 0;
    virtual void OnClick() = 0;

    engine::ui::Element& _root;
};

/// Shows from the first visit to town until the last login reward, with a dot while one can be claimed.
class NewButtonDailyRewards : public BarNewButtonBase {
public:
    explicit NewButtonDailyRewards(engine::ui::Element& root);
    void UpdateAvaiabling() override;

private:
    bool IsAvalable() const override;
    void OnClick() override;
    void UpdateDot();
};

/// Shows from the first visit to town.
class ButtonPatchNotes : public BarNewButtonBase {
public:
    using BarNewButtonBase::BarNewButtonBase;

private:
    bool IsAvalable() const override;
    void OnClick() override;
};

}  // namespace game
