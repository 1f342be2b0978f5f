#pragma once

#include "engine/core/enum_names.h"

namespace game {

NAMED_ENUM(EWindowLayer, Main, Common, Popup);

/// A view that `UIService` opens on a layer.
class IWindowBase {
public:
    virtual ~IWindowBase() = default;
    virtual bool IsShow() const = 0;
    virtual EWindowLayer Layer() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
