/*
 * Checks style sheets, layout files and rich text, mostly by building a small tree and reading the
 * sizes, positions or colours that result. Cascade writes its sheet to a folder before it starts
 * the engine there, while Layouts uses the plain screen fixture. Faulty sheets and layouts must
 * throw a UIError that says what is wrong, in most cases with file and line.
 */
#include "engine/render/canvas.h"
#include "engine/ui/screen_fixture.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The engine on a content folder of its own, whose theme is the sheet under test.
class Cascade : public testing::Test, public Object {
protected:
    // Writes the theme before the sandbox opens the folder, and returns the element named "it",
    // which the markup must therefore contain.
    Element* Show(const std::string& css, const std::string& body) {
        folder.Write("Styles/Theme.css", css);
        sandbox.emplace(folder.Path());
        root = std::make_shared<Document>();
        Layout("<Layout>" + body + "</Layout>", "Test.xml").Build(*root);
        sandbox->Step();
        return root->Require("it");
    }

    support::TemporaryFolder folder;
    std::optional<support::Sandbox> sandbox;
    Ref<Document> root;
};

TEST_F(Cascade, SpecificityThenNearnessThenOrderAndInlineOverAll) {
    folder.Write("Styles/Near.css", ".a { height: var(--tall); }");
    Element* it =
        Show(R"(:root { --tall: 70px; }
                          #it.named { width: 4px; } .outer > .a { width: 99px; } .outer .b { width: 3px; }
                          .a { width: 1px; } .a { width: 2px; height: 5px; } Label { width: 98px; }
                          .a:disabled { width: 6px; })",
             "<Element class='outer' styles='Styles/Near'><Element><Label name='it' class='a'/></Element></Element>");
    // The .outer > .a rule fails because another element lies between the two. Of the equal .a
    // rules the later gives 2, and for the height the nearer sheet beats the theme's 5px, using a
    // variable that the theme defines.
    EXPECT_EQ(it->Size(), (Vec2{2, 70}));
    it->AddClass("b");
    EXPECT_EQ(it->Size().x, 3);
    it->Parent()->SetEnabled(false);
    // One class and one state weigh as much as the two classes of .outer .b, so the later rule
    // wins. Disabling the parent is enough.
    EXPECT_EQ(it->Size().x, 6);
    it->AddClass("named");
    // An id outweighs classes even from the top of the sheet.
    EXPECT_EQ(it->Size().x, 4);
    it->SetStyle(Prop::Width, Px(5));
    EXPECT_EQ(it->Size().x, 5);
}

TEST_F(Cascade, ChangesMadeWhileHiddenAppearOnShowing) {
    Element* it = Show(".big { font-size: 50px; } .big .x { width: 40px; }",
                       "<Element name='window'><Element><Element name='it'/></Element></Element>");
    Element* window = root->Require("window");
    window->SetDisplay(false);
    sandbox->Step();
    window->AddClass("big");
    it->AddClass("x");
    Element* added = it->Add("x");
    sandbox->Step();
    EXPECT_EQ(it->Size(), Vec2{});
    window->SetDisplay(true);
    // Read without a step in between: showing must bring along the styles changed in the meantime,
    // for the child added while hidden as well.
    EXPECT_EQ(added->Size().x, 40);
    EXPECT_EQ(added->ResolvedStyle().Number(Prop::FontSize), 50);
}

TEST_F(Cascade, TransitionsRunEndOnceAndReplay) {
    Element* it = Show("#it { size: 10px; transition: translate 1s linear; } .away { translate: 100px 50px; }",
                       "<Element name='it'/>");
    std::vector<std::string> ended;
    it->OnTransitionEnd(this, [&](std::string_view property) { ended.emplace_back(property); });
    it->AddClass("away");
    sandbox->Wait(0.5f);
    // Half of 100 after half a second, with room for the length of a frame.
    EXPECT_NEAR(it->WorldRect().x, 50, 8);
    sandbox->Wait(0.7f);
    EXPECT_EQ(it->WorldRect().x, 100);
    EXPECT_THAT(ended, ElementsAre("translate"));
    it->ReplayClass("away");
    // The way back is not animated: it jumps to 0 and starts again.
    EXPECT_EQ(it->WorldRect().x, 0);
    sandbox->Wait(1.2f);
    EXPECT_EQ(ended.size(), 2u);
}

TEST(StyleSheet, FaultsNameTheFileAndLine) {
    // Line numbers count through comments, as in the first sheet; a rule left open is reported at
    // the line where it began.
    const std::pair<const char*, const char*> cases[] = {
        {"/* a\nb */ .a {\n  colour: red;\n}", "S.css:3: unknown property 'colour'"},
        {".a { width: 12; }", "S.css:1: expected a length"},
        {"\n.a { color: var(--no); }", "S.css:2: unknown variable"},
        {".a { }\n.b:first { }", "S.css:2: unknown state"},
        {".a { width: 1px;\n.b { }", "S.css:1: expected 'selector"},
        {".a { transition: bounce 1s; }", "unknown property 'bounce'"}};
    for (const auto& test : cases) {
        EXPECT_THAT([&] { StyleSheet(test.first, "S.css"); }, ThrowsMessage<UIError>(HasSubstr(test.second)));
    }
}

using Layouts = ScreenFixture;

TEST_F(Layouts, FaultsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Lable/>", "Test.xml:2: unknown element type 'Lable'"},
        {"\n\n<Label txt='a'/>", "Test.xml:3: unknown attribute 'txt'"},
        {"<Label>\n</Element>", "Test.xml:2:"},
        {"<Label>Hello</Label>", "'text' attribute"},
        {"<SliderInt low='one'/>", "not a whole number"},
        {"<Image image='Art/None'/>", "not a drawing"}};
    for (const auto& test : cases)
        EXPECT_THAT([&] { Show(test.first); }, ThrowsMessage<UIError>(HasSubstr(test.second)));
    EXPECT_THAT([] { Instantiate("UXML/ThemeGallery")->Require<Label>("absent"); },
                ThrowsMessage<UIError>(HasSubstr("UXML/ThemeGallery.xml: no Label named 'absent'")));
}

TEST_F(Layouts, TheThemeIsDrawnAtTheWindowsResolution) {
    Show("<Element layout='UXML/ThemeGallery' class='cover'/>");
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        sandbox.runtime.SetScreenSize(size);
        sandbox.Step();
        Canvas canvas(ToInt(size.x), ToInt(size.y));
        sandbox.runtime.Draw(canvas);
        const Bitmap frame = canvas.ReadPixels();
        if (const char* folder = std::getenv("HEARTHWARD_SHOTS"))
            frame.SavePng(fmt::format("{}/theme-{}.png", folder, size.y));
        const Rect window = FindShown(".window")->WorldRect();
        // The panel is 1080 units high at either size, so for a screen of 720 a position is
        // multiplied by two thirds to give pixels.
        const Vec2 rim = Vec2{window.x + 3, window.Center().y} * (size.y / 1080);
        EXPECT_EQ(frame.At(ToInt(rim.x), ToInt(rim.y)), 0xffc9a15a);
    }
}

TEST(RichText, ReadsItsTagsAndLeavesAllElseAsText) {
    const auto spans = ParseRichText("a<color=#045A39>b<s>c</color>d</s><size=80%>e");
    ASSERT_EQ(spans.size(), 5u);
    // Tags may overlap: the colour closes while the strike is still open, so c has both and d only
    // the strike. Six digits get a full alpha.
    EXPECT_EQ(spans[2].color, 0x045A39ffu);
    EXPECT_TRUE(spans[3].struck && !spans[3].color);
    EXPECT_FLOAT_EQ(spans[4].scale, 0.8f);
    // Whatever is not a complete, known tag with a usable value stays as written.
    for (const char* text : {"<3 you", "a</b>", "<color=>x", "<size=99999>x", "<color=#12", "<>", "<size=nan%>"}) {
        EXPECT_EQ(PlainText(text), text);
    }
}

}  // namespace
}  // namespace engine::ui
