#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "ports/choose_save_popup.h"

namespace engine::ui {
class Element;
}

namespace game {

class IState;

/// Shows the cloud's and the device's copy of the save side by side, and loads the one that the player picks.
class ChooseSavePopup : public engine::Component, public IChooseSavePopup {
public:
    void Show(std::shared_ptr<PlayerDataModel> cloud, std::shared_ptr<PlayerDataModel> local) override;

    /// What a card shows of a copy, by the name of its label: enough for the player to see what choosing the other
    /// copy would lose.
    static std::vector<std::pair<std::string, std::string>> Facts(PlayerDataModel& save);

private:
    void Awake() override;
    void Load(const char* logLine, std::shared_ptr<PlayerDataModel> chosen);

    engine::ui::Element* _root = nullptr;
    std::shared_ptr<IState> _state;
    std::shared_ptr<PlayerDataModel> _newCloudData, _newLocalData;
};

}  // namespace game
