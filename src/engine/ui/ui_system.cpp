/*
 * Drives the interface frame by frame. `Update` runs what is due, ticks and animates elements,
 * fills bound labels and ends with the layout, so that it covers the changes made before it.
 * `Draw` paints the documents in list order, and `Pick` searches them in reverse, so the one on
 * top is hit first. Pointer input goes through `Pick` to the router, while keys go to the focused
 * text field. The work lists hold handles, so an element may vanish while it is still listed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/panel.h"
#include "engine/ui/styler.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_document.h"

namespace engine::ui {
namespace {

constexpr Vec2 DesignSize{1920, 1080};
constexpr std::string_view ThemePath = "Styles/Theme";

/// Calls `step` on each element of a list that may grow meanwhile, and drops those for which it answers false.
template <class Step>
void StepAll(std::vector<Handle<Element>>& list, Step step) {
    // The count is taken beforehand, so entries added by a step wait for the next pass. Indices
    // stay good when the list grows, and dropped entries are blanked first and erased at the end.
    // The shared reference keeps the element alive during its own step.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        const Ref<> element = Share(list[i].Get());
        bool continues = false;
        if (element) Guarded([&] { continues = step(*element); });
        if (!continues) list[i] = nullptr;
    }
    std::erase(list, nullptr);
}

}  // namespace

UISystem::UISystem(Resources& resources) : _painter(std::make_unique<Painter>()) {
    resources.Types().Add<UIDocument>("UIDocument");
    resources.AddLoader(
        ".xml", [](const std::string& file, const std::string& text) { return std::make_unique<Layout>(text, file); });
    resources.AddLoader(".css", [this](const std::string& file, const std::string& text) {
        // The theme gets no base sheet: `Theme` would ask for it again while it is still being
        // loaded.
        const bool isTheme = file == std::string(ThemePath) + ".css";
        return std::make_unique<StyleSheet>(text, file, isTheme ? nullptr : &Theme());
    });
}

UISystem::~UISystem() {
    // An element's destructor may remove others.
    _scheduled = {};
    // Taking the list out before clearing it lets destructors add to a fresh `_removed`, and the
    // loop goes on until nothing new arrives.
    _removedEarlier = {};
    while (!_removed.empty()) std::exchange(_removed, {}).clear();
}

UISystem& UISystem::Get() {
    if (!Instance) throw UIError("the interface is not running");
    return *Find();
}

const StyleSheet& UISystem::Theme() {
    static const StyleSheet none("", "");
    // A failed load leaves `_theme` null, so it is tried again on the next call, with the empty
    // sheet standing in.
    if (!_theme) _theme = Resources::Load<StyleSheet>(ThemePath);
    return _theme ? *_theme : none;
}

// The tighter direction decides: 2560 by 1080 gives 1, not 1.33, and the panel is then 2560 wide.
// The lower bound keeps `PanelSize` from dividing by zero when the screen has no size.
float UISystem::Scale() const {
    const Vec2 screen = Runtime::Instance->ScreenSize();
    return std::max(std::min(screen.x / DesignSize.x, screen.y / DesignSize.y), 0.01f);
}

Vec2 UISystem::PanelSize() const {
    return Runtime::Instance->ScreenSize() / Scale();
}

void UISystem::Update() {
    const float seconds = Time::UnscaledDelta();
    _time += seconds;
    // Ages the removed elements by one frame: this frame's list becomes the earlier one, and the
    // former earlier one is cleared. Both members are already replaced by then, so destructors may
    // add to `_removed`.
    std::exchange(_removedEarlier, std::exchange(_removed, {})).clear();
    RunScheduled();
    StepAll(_ticking, [seconds](Element& element) { return element.Tick(seconds); });
    StepAll(_animating, [seconds](Element& element) { return Styler::Advance(element, seconds); });
    RefreshBindings();
    RefreshDocuments();
}

void UISystem::RunScheduled() {
    if (_scheduled.empty()) return;
    // Moves the due actions to the back, in the order they were scheduled and not by their times.
    // At time 5, actions due at 4, 6 and 5 leave 6 waiting and run 4, then 5.
    const auto due = std::ranges::stable_partition(_scheduled, [this](const auto& item) { return item.due > _time; });
    // Moved to a list of their own because an action may schedule another. That one waits for the
    // next frame, even if it is due at once.
    const std::vector<ScheduledAction> running(std::move_iterator(due.begin()), std::move_iterator(due.end()));
    _scheduled.erase(due.begin(), due.end());
    for (const ScheduledAction& item : running) {
        // An action whose owner is gone is dropped without being run.
        if (const Ref<> owner = Share(item.owner.Get())) Guarded(item.action);
    }
}

void UISystem::RefreshBindings() {
    StepAll(_bound, [](Element& holder) {
        // A hidden holder stays listed, and its labels catch up once it is shown again.
        if (!holder.IsShown()) return true;
        for (Label* label : holder.QAll<Label>()) {
            if (label->Binding().empty()) continue;
            const auto found = holder._dataSource->find(label->Binding());
            if (found == holder._dataSource->end()) throw UIError("nothing is bound to '" + label->Binding() + "'");
            label->SetText(found->second());
        }
        return true;
    });
}

void UISystem::RefreshDocuments() {
    // Geometry handlers may change the layout again. What is still moving after a few rounds waits for the next frame.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        for (Document* document : _documents) document->Refresh();
        if (_moved.empty()) return;
        // Swapped out first, so moves recorded while handlers run go to a fresh list for the next
        // round.
        for (const Handle<Element>& moved : std::exchange(_moved, {})) {
            if (const Ref<> element = Share(moved.Get())) element->_listeners->geometry.Raise();
        }
    }
}

// An element listed twice would have its transitions advanced twice in a frame.
void UISystem::Animate(Element& element) {
    if (std::ranges::none_of(_animating, [&](const auto& entry) { return entry.Get() == &element; })) {
        _animating.emplace_back(&element);
    }
}

void UISystem::Draw(Canvas& canvas) {
    _painter->BeginFrame(canvas, canvas.Size().x / PanelSize().x);
    for (Document* document : _documents) {
        // Input or game code may have changed the document since `Update`, so it is brought up to
        // date again before it is drawn.
        document->Refresh();
        if (document->IsActive()) _painter->DrawDocument(*document);
    }
}

Element* UISystem::Pick(Vec2 panelPoint) {
    for (auto document = _documents.rbegin(); document != _documents.rend(); ++document) {
        if (!(*document)->IsActive()) continue;
        (*document)->Refresh();
        if (Element* found = PointerRouter::Pick(**document, panelPoint)) return found;
    }
    return nullptr;
}

void UISystem::HandleInput(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::KeyDown || event.kind == Kind::Text) return HandleKey(event);
    const Vec2 point = ScreenToPanel(event.position);
    Element* under = Pick(point);
    switch (event.kind) {
        case Kind::PointerDown:
            // The old field loses the focus before the press is passed on, so a press on another
            // field can then claim it.
            if (_focus && !_focus->Contains(under)) SetFocus(nullptr);
            return _pointer.Press(under, point, event.button);
        case Kind::PointerUp: return _pointer.Release(under, point, event.button);
        case Kind::Wheel: return _pointer.Wheel(under, point, event.wheel);
        default: return _pointer.Move(under, point);
    }
}

void UISystem::HandleKey(const InputEvent& event) {
    static const std::map<std::string, EditKey> EditKeys = {
        {"Backspace", EditKey::Backspace}, {"Delete", EditKey::Delete}, {"Left", EditKey::Left},
        {"Right", EditKey::Right},         {"Home", EditKey::Home},     {"End", EditKey::End},
        {"Return", EditKey::Enter}};
    // The reference keeps the field alive if a handler of its events removes it.
    const Ref<TextField> field = Share(Focused());
    if (!field) return;
    if (event.kind == InputEvent::Kind::Text) {
        field->Type(event.text);
    } else if (event.control && event.text == "V") {
        field->Type(Runtime::Instance->GetDesktop().Clipboard());
    } else if (const auto key = EditKeys.find(event.text); key != EditKeys.end()) {
        field->Edit(key->second);
    } else if (event.text == "Tab" && field->OwnerDocument()) {
        std::vector<TextField*> fields = field->OwnerDocument()->QAll<TextField>();
        // The current field stays in the list even if it is hidden, because the search below must
        // find it and the remainder needs a size above 0.
        std::erase_if(fields, [&](TextField* other) { return other != field.get() && !other->IsShown(); });
        // Goes round at the end: from the third of three fields, (2 + 1) % 3 leads to the first. A
        // lone field focuses itself again.
        fields[(std::ranges::find(fields, field.get()) - fields.begin() + 1) % fields.size()]->Focus();
    }
}

// Null just takes the focus away. The old field is cleared before the new one is set, so focusing
// the same field again leaves its state on.
void UISystem::SetFocus(TextField* field) {
    if (_focus) _focus->SetState(State::Focus, false);
    _focus = field;
    if (_focus) _focus->SetState(State::Focus, true);
}

TextField* UISystem::Focused() const {
    // The cast holds because `_focus` is filled by `SetFocus`, which accepts only text fields.
    return static_cast<TextField*>(_focus.Get());
}

}  // namespace engine::ui
