#pragma once

#include <functional>
#include <string>

namespace story {

class Atlas;
class Hands;
struct Haunt;
struct Road;

using Condition = std::function<bool()>;

/// The hero out in the world: travelling, fighting and gathering.
class Field {
public:
    Field(Hands& hands, const Atlas& atlas) : _hands(hands), _atlas(atlas) {}

    /// By map where it can, else on foot, earning the kills and levels that the portals ask for.
    void GoTo(const std::string& scene);
    /// To the nearest visited one of these.
    void GoToAny(const std::vector<std::string>& scenes);
    /// Fights that enemy, or works that node, picking up what falls.
    void Farm(const Haunt& haunt, const Condition& done);
    /// Fights in the furthest zone that is open and not too dangerous.
    void Train(const Condition& done);
    /// Fights on automatically in this scene.
    void Fight(const Condition& done);

    /// Runs between blows. It may throw `Setback`.
    std::function<void()> watch;

private:
    bool TryTeleport(const std::string& scene);
    void Cross(const Road& road);
    void Gather(const Haunt& haunt, const Condition& done);
    void KeepUp(const Condition& done, const std::function<void()>& work);
    const Haunt& TrainingGround() const;

    Hands& _hands;
    const Atlas& _atlas;
};

}  // namespace story
