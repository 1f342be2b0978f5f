#pragma once

#include <string>

namespace game {

/// A portal or character that stays closed until a condition beside it opens it.
class IOpenable {
public:
    virtual ~IOpenable() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Tells the player what is still missing.
    virtual void SetDescription(const std::string& text) = 0;
};

}  // namespace game
