#pragma once

#include <memory>
#include <vector>

#include "engine/core/published.h"

namespace game {

class Pet;

/// The pets pane.
class IPetsScreen : public engine::Published<IPetsScreen> {
public:
    virtual ~IPetsScreen() = default;

    virtual void SetPets(const std::vector<std::shared_ptr<Pet>>& pets) = 0;
    virtual void UpdatePet(Pet& pet) = 0;
    /// Lights the dot that tells of a new pet.
    virtual void Notify() = 0;
};

}  // namespace game
