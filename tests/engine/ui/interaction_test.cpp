/*
 * Feeds pointer, wheel, key and text events to small documents and checks who hears them and what
 * changes. A test builds its markup with Show, acts through the fixture's Tap, Drag and Send,
 * which also step the engine, and then reads the elements or what its handlers wrote down. The
 * last test counts work instead: how often a label is measured and a binding read.
 */
#include "engine/ui/screen_fixture.h"

namespace engine::ui {
namespace {

using Interaction = ScreenFixture;
using testing::ElementsAre;

TEST_F(Interaction, ClicksBubbleUnlessStoppedOrDisabled) {
    Show("<Element name='card' class='panel'><Button name='a' text='A'/><Button name='b' text='B'/></Element>");
    std::string heard;
    root->Require("card")->OnClick(this, [&] { heard += "card "; });
    root->Require("a")->OnClick(this, [&] { heard += "a "; });
    root->Require("b")->OnClick(this, [&](PointerEvent& event) {
        heard += "b ";
        event.StopPropagation();
    });
    Tap("a");
    Tap("b");
    EXPECT_EQ(std::exchange(heard, ""), "a card b ");
    // Pressed on one button and released on the other, only their common parent is clicked.
    Drag(CenterOf("a"), CenterOf("b"));
    EXPECT_EQ(std::exchange(heard, ""), "card ");
    root->Require("card")->SetEnabled(false);
    Tap("a");
    EXPECT_EQ(heard, "");
}

TEST_F(Interaction, OnlyWhatPaintsOrListensStopsThePointer) {
    Show("<Element class='screen'><Label name='it' text='Hello' style='translate: 200px 0'/></Element>");
    Element* it = root->Require("it");
    const Vec2 point = PanelToScreen(CenterOf("it"));
    // Text alone does not catch the pointer; a listener does.
    EXPECT_EQ(PickAtScreen(point), nullptr);
    it->OnClick(this, [] {});
    EXPECT_EQ(PickAtScreen(point), it);

    const auto above = std::make_shared<Document>();
    Element* backdrop = above->Add("backdrop");
    // A document made later lies on top until the sorting order says otherwise.
    EXPECT_EQ(PickAtScreen(point), backdrop);
    EXPECT_FALSE(TapPoint(*it));
    root->SetSortingOrder(1);
    EXPECT_EQ(PickAtScreen(point), it);
    root->SetPickable(false);
    backdrop->SetVisible(false);
    EXPECT_EQ(PickAtScreen(point), nullptr);
}

TEST_F(Interaction, AHandlerMayDestroyItsElementOrItsWholeDocument) {
    Show("<Element name='list'><Button name='row'/></Element><Button name='quit'/>");
    const Handle<Element> row = root->Require("row");
    bool ranLate = false;
    row->Schedule(2000, [&] { ranLate = true; });
    row->OnClick(this, [this](PointerEvent& event) {
        // Removes the row while its own click is being handled; the event's target must still be
        // usable on the next line.
        root->Require("list")->Clear();
        event.target->AddClass("still-alive");
    });
    Tap("row");
    // Outlasts the 2000 milliseconds, so a callback that survived its element would have run.
    sandbox.Wait(3);
    EXPECT_FALSE(row);
    EXPECT_FALSE(ranLate);
    // The document goes at the release, before the click that would follow it.
    root->Require("quit")->OnPointerUp(this, [this] { root.reset(); });
    Tap("quit");
    EXPECT_TRUE(Documents().empty());
}

TEST_F(Interaction, DraggingAListScrollsItAndClicksNothing) {
    Show("<ScrollView name='list' style='size: 400px'/>");
    auto* list = root->Require<ScrollView>();
    int clicks = 0;
    for (int i = 0; i < 20; ++i) list->Add<Button>("Row")->OnClick(this, [&] { ++clicks; });
    Drag({200, 300}, {200, 200});
    EXPECT_EQ(clicks, 0);
    sandbox.Wait(3);
    // The pointer moved 100, so more than that comes from coasting.
    EXPECT_GT(list->Offset().y, 110) << "it should coast";
    list->SetOffset({50, 1e6f});
    // Twenty rows of 80 less the 400 in view leave 1200; sideways there is nothing to scroll.
    EXPECT_EQ(list->Offset(), (Vec2{0, 20 * 80 - 400}));
    Send({.kind = InputEvent::Kind::Wheel, .position = PanelToScreen({200, 200}), .wheel = 1});
    EXPECT_LT(list->Offset().y, 1200);
    // The first row is still scrolled out of view, so there is no point at which to tap it.
    EXPECT_FALSE(TapPoint(*list->Children()[0]));
    ScrollIntoView(*list->Children()[0]);
    Tap("=Row");
    EXPECT_EQ(clicks, 1);
    list->SetOffset({0, 500});
    list->Clear();
    sandbox.Step();
    EXPECT_EQ(list->Offset(), Vec2{});
}

TEST_F(Interaction, SlidersClampAndReportOnlyRealChanges) {
    Show("<SliderInt name='it' low='1' high='11' style='width: 600px'/>");
    auto* slider = root->Require<SliderInt>();
    std::vector<int> values;
    root->OnChange(this, [&] { values.push_back(slider->Value()); });
    Drag(CenterOf("it"), {1800, 900});
    slider->SetValue(99);
    slider->SetHigh(0);
    // The press at the middle gives 6 and the drag past the end 11. Setting 99 clamps to 11 again
    // and reports nothing; a high end below the low one leaves 1.
    EXPECT_THAT(values, ElementsAre(6, 11, 1));
}

TEST_F(Interaction, TextFieldsEditWholeCharacters) {
    Show("<TextField name='it' password='true' max-length='4' placeholder='Code'/>");
    auto* field = root->Require<TextField>();
    const auto key = [this](const char* name, bool control = false) {
        Send({.kind = InputEvent::Kind::KeyDown, .text = name, .control = control});
    };
    EXPECT_EQ(TextWithin(*field), "Code");
    Tap("it");
    Send({.kind = InputEvent::Kind::Text, .text = "añb"});
    key("Left");
    key("Backspace");
    sandbox.runtime.GetDesktop().SetClipboard("\né12");
    key("V", true);
    // Left and Backspace remove the whole two-byte ñ. Pasting between a and b drops the line break
    // and stops at four characters, so the 2 is lost.
    EXPECT_EQ(field->Value(), "aé1b");
    EXPECT_EQ(TextWithin(*field), "••••");
    field->SetDisplay(false);
    sandbox.Step();
    // A hidden field no longer takes keys.
    key("Backspace");
    EXPECT_EQ(field->Value(), "aé1b");
}

TEST_F(Interaction, TabsFollowTapsAndRebuilding) {
    Show("<TabView><Tab name='one' label='One'/><Tab name='two' label='Two'/></TabView>");
    auto* view = root->Require<TabView>();
    std::string change;
    view->ActiveTabChanged.Subscribe(
        this, [&](Tab* from, Tab* to) { change = (from ? from->Name() : "") + ">" + to->Name(); });
    Tap("two-header");
    EXPECT_EQ(change, "one>two");
    EXPECT_FALSE(FindShown("one"));
    view->Clear();
    Tab* fresh = view->Add<Tab>("Three");
    EXPECT_TRUE(fresh->IsShown());
    EXPECT_EQ(TextWithin(*view), "Three");
}

TEST_F(Interaction, HiddenAndUnchangedElementsCauseNoWork) {
    class Probe : public Label {
    public:
        int measured = 0;

    private:
        Axes MeasureContent(float maxWidth) override {
            ++measured;
            return Label::MeasureContent(maxWidth);
        }
    };
    Show("<Element name='window'><Label name='bound' bind='Fuel'/></Element>");
    Element* window = root->Require("window");
    auto* probe = window->Add<Probe>();
    int reads = 0;
    // The condition is true on every read; it is there to count them.
    window->SetDataSource({{"Fuel", [&] { return ++reads > 0 ? "12" : ""; }}});
    probe->SetText("Same");
    sandbox.Step();
    EXPECT_EQ(root->Require<Label>("bound")->Text(), "12");
    probe->measured = 0;
    probe->SetText("Same");
    probe->RemoveClass("absent");
    sandbox.Step();
    window->SetDisplay(false);
    probe->SetText("Other");
    reads = 0;
    // A hidden window is neither measured nor asked for its data, though the text did change.
    sandbox.Step(3);
    EXPECT_EQ(probe->measured + reads, 0);
}

}  // namespace
}  // namespace engine::ui
