#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/enums.h"
#include "foundation/state/state.h"

namespace game {

class InventoryOpenState;
struct PointerStyle;

/// One lesson of the story. Run again and again, it points at the next thing to tap, whichever window is open.
class TutorialCommand : public ICommand {
public:
    void Execute(IState& state) final;

    /// Set by the quest's script. Most lessons then lead out of their window and on to the reward.
    bool IsCompleted = false;

protected:
    using Strategy = std::unique_ptr<ITutorialStrategy>;

    explicit TutorialCommand(bool isBlocking) : _isBlocking(isBlocking) {}

    /// These answer null to hide the pointer.
    virtual Strategy Teach(const IState& state) const = 0;
    /// Unless overridden: the reward once no window is open.
    virtual Strategy Conclude(const IState& state) const;

    Strategy Rewards(std::string text = {}) const;
    Strategy Receiver(std::string name, std::string text = {}) const;
    /// A button of the bottom bar, as long as no shop, station or pop-up is in the way.
    Strategy BarButton(const IState& state, std::string name, std::string text) const;
    /// At an entry of a list, whose next entries the text must not cover.
    PointerStyle Listed(std::string text) const;

    bool _isBlocking;
};

/// A lesson that takes place in the inventory window.
class InventoryCommand : public TutorialCommand {
protected:
    InventoryCommand(bool showInstructions, bool isBlocking)
        : TutorialCommand(isBlocking), _showInstructions(showInstructions) {}

    virtual Strategy TeachInside(const InventoryOpenState& inventory) const = 0;
    virtual std::string OpenText() const { return Text("Tap to open Inventory"); }
    /// Empty when the lesson shows no instructions.
    std::string Text(std::string text) const { return _showInstructions ? text : std::string(); }

private:
    Strategy Teach(const IState& state) const final;
    Strategy Conclude(const IState& state) const final;

    bool _showInstructions;
};

class EquipCommand : public InventoryCommand {
public:
    EquipCommand(EquipmentType equipmentType, bool showInstructions, bool isBlocking = false)
        : InventoryCommand(showInstructions, isBlocking), _equipmentType(equipmentType) {}

private:
    Strategy TeachInside(const InventoryOpenState& inventory) const override;

    EquipmentType _equipmentType;
};

class UseItemCommand : public InventoryCommand {
public:
    UseItemCommand(std::string itemGuid, bool showInstructions, bool isBlocking = false)
        : InventoryCommand(showInstructions, isBlocking), _itemGuid(std::move(itemGuid)) {}

private:
    Strategy TeachInside(const InventoryOpenState& inventory) const override;

    std::string _itemGuid;
};

class LevelUpWeaponCommand : public InventoryCommand {
public:
    explicit LevelUpWeaponCommand(bool showInstructions, bool isBlocking = false)
        : InventoryCommand(showInstructions, isBlocking) {}

    /// The equipped weapon's enhancement level, which the script keeps up to date.
    std::int64_t CurrentLevel = 0;

private:
    Strategy TeachInside(const InventoryOpenState& inventory) const override;
    std::string OpenText() const override { return {}; }
};

class LevelUpTalentCommand : public TutorialCommand {
public:
    explicit LevelUpTalentCommand(bool isBlocking = false) : TutorialCommand(isBlocking) {}

private:
    Strategy Teach(const IState& state) const override;
    Strategy Conclude(const IState& state) const override;
};

class LearnToCraftCommand : public TutorialCommand {
public:
    explicit LearnToCraftCommand(std::string itemToCraft, bool isBlocking = false)
        : TutorialCommand(isBlocking), _itemToCraft(std::move(itemToCraft)) {}

private:
    Strategy Teach(const IState& state) const override;
    Strategy Conclude(const IState& state) const override;

    std::string _itemToCraft;
};

class LearnToShopCommand : public TutorialCommand {
public:
    explicit LearnToShopCommand(std::string itemToBuy, bool isBlocking = false)
        : TutorialCommand(isBlocking), _itemToBuy(std::move(itemToBuy)) {}

private:
    Strategy Teach(const IState& state) const override;

    std::string _itemToBuy;
};

class LearnToForgeCommand : public TutorialCommand {
public:
    explicit LearnToForgeCommand(bool isBlocking = false) : TutorialCommand(isBlocking) {}

private:
    Strategy Teach(const IState& state) const override;
    Strategy Conclude(const IState& state) const override;
};

class LearnToTeleportCommand : public TutorialCommand {
public:
    /// `zone` names an element of the map.
    explicit LearnToTeleportCommand(std::string zone) : TutorialCommand(false), _zone(std::move(zone)) {}

private:
    Strategy Teach(const IState& state) const override;
    Strategy Conclude(const IState& state) const override;

    std::string _zone;
};

class LearnToAutoCommand : public TutorialCommand {
public:
    /// `instructions`: beside the hand at the button, empty where the HUD's own helper says it.
    explicit LearnToAutoCommand(bool isBlocking = false, std::string instructions = "Enable Auto-Fight")
        : TutorialCommand(isBlocking), _instructions(std::move(instructions)) {}

private:
    Strategy Teach(const IState& state) const override;

    std::string _instructions;
};

class GetQuestRewardsCommand : public TutorialCommand {
public:
    explicit GetQuestRewardsCommand(bool isBlocking = false) : TutorialCommand(isBlocking) {}

private:
    Strategy Teach(const IState& state) const override;
};

class InteractWithGameObjectCommand : public TutorialCommand {
public:
    /// With `stopOnTap`, the pointer goes away while the hero targets the receiver.
    explicit InteractWithGameObjectCommand(std::string receiverName, std::string instructions = {},
                                           bool stopOnTap = false, bool isBlocking = false)
        : TutorialCommand(isBlocking),
          _receiverName(std::move(receiverName)),
          _instructions(std::move(instructions)),
          _stopOnTap(stopOnTap) {}

private:
    Strategy Teach(const IState& state) const override;

    std::string _receiverName, _instructions;
    bool _stopOnTap;
};

}  // namespace game
