#pragma once

#include "progression/tutorial/direction_fairy.h"

namespace game {

/// What a lesson shows the player for the state on top.
class ITutorialStrategy {
public:
    virtual ~ITutorialStrategy() = default;
    virtual void Execute() = 0;
};

/// Hides the pointer.
class DoNothingStrategy : public ITutorialStrategy {
public:
    void Execute() override { DirectionFairy::Stop(); }
};

/// A strategy that points at something.
class TutorialStrategyBase : public ITutorialStrategy {
public:
    explicit TutorialStrategyBase(PointerStyle style) : _style(std::move(style)) {}

    void Execute() final {
        if (DirectionFairy::Instance) Point(*DirectionFairy::Instance);
    }

protected:
    virtual void Point(DirectionFairy& fairy) const = 0;

    PointerStyle _style;
};

/// The child that marks the part of an element to be left bright.
inline constexpr char FadeSelector[] = "fade-selector";

/// Points at the quest in the tracker.
class ShowGetQuestRewardsStrategy : public TutorialStrategyBase {
public:
    using TutorialStrategyBase::TutorialStrategyBase;

private:
    void Point(DirectionFairy& fairy) const override { fairy.PointAtQuest("ActiveQuest", FadeSelector, _style); }
};

/// Points at a named element of a window.
class ShowTapOnUIElementStrategy : public TutorialStrategyBase {
public:
    ShowTapOnUIElementStrategy(GuidedWindow window, std::string selector, PointerStyle style,
                               std::string fadeSelector = {})
        : TutorialStrategyBase(std::move(style)),
          _window(window),
          _selector(std::move(selector)),
          _fadeSelector(std::move(fadeSelector)) {}

private:
    void Point(DirectionFairy& fairy) const override { fairy.PointAtUI(_window, _selector, _fadeSelector, _style); }

    GuidedWindow _window;
    std::string _selector, _fadeSelector;
};

/// Points with one of the fairy's operations, at whatever that finds for the key.
template <class Key, auto PointAt>
class ShowTapOnKeyStrategy : public TutorialStrategyBase {
public:
    ShowTapOnKeyStrategy(Key key, PointerStyle style) : TutorialStrategyBase(std::move(style)), _key(std::move(key)) {}

private:
    void Point(DirectionFairy& fairy) const override { (fairy.*PointAt)(_key, _style); }

    Key _key;
};

using ShowTapOnGameObjectStrategy = ShowTapOnKeyStrategy<std::string, &DirectionFairy::PointAtReceiver>;
using ShowTapOnCraftingRecipeStrategy = ShowTapOnKeyStrategy<std::string, &DirectionFairy::PointAtCraftingRecipe>;
using ShowTapOnShopItemStrategy = ShowTapOnKeyStrategy<std::string, &DirectionFairy::PointAtShopItem>;
using ShowTapOnInventoryItemStrategy = ShowTapOnKeyStrategy<std::string, &DirectionFairy::PointAtInventoryItem>;
using ShowTapOnInventoryEquipmentStrategy =
    ShowTapOnKeyStrategy<EquipmentType, &DirectionFairy::PointAtInventoryEquipment>;
using ShowTapOnEquipmentItemStrategy = ShowTapOnKeyStrategy<EquipmentType, &DirectionFairy::PointAtEquippedItem>;

}  // namespace game
