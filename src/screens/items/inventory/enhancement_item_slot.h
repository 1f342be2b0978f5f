#pragma once

#include <string_view>

#include "engine/ui/ui.h"

namespace game {

struct ItemDetail;

/// Shows one stack on the enhance or the repair panel, in a copy of "UXML/Items/EnhancementSlot".
class EnhancementItemSlot : public engine::Object {
public:
    /// The caption, if there is one, names the material that the slot shows.
    explicit EnhancementItemSlot(engine::ui::Element& root, engine::ui::Label* caption = nullptr);

    engine::Event<> OnClicked;

    void SetItem(const ItemDetail& stack);
    /// Shows what is needed but missing.
    void SetGhost(const ItemDetail& stack);
    void Clear();

private:
    void SetDurability(int value, int maximum);

    engine::ui::Element& _root;
    engine::ui::Label* _caption;
};

enum class MessageType { Plain, Success, Error };

/// Writes in the message row of either panel.
void ShowMessage(engine::ui::Element& panel, std::string_view text, MessageType type);

}  // namespace game
