/*
 * Lays out small trees of elements and compares the rectangles with fixed numbers. Each row of the
 * table supplies a style for an outer box, the markup of its children and the rectangles they
 * should get; one test builds a fresh document per row and walks both lists side by side. A second
 * test checks that text wraps, and that a change of text or style moves what follows.
 */
#include "engine/ui/screen_fixture.h"

namespace engine::ui {
namespace {

// One row of the table. Shrinking is where the numbers are least obvious: bases of 300, 100 and 50
// exceed 300 by 150, and the weights are 1 x 300 and 2 x 80, since padding is left out of the
// basis. The first therefore loses 150 x 300 / 460, or 97.8, and ends at 202.2.
struct FlexCase {
    const char* name;
    // Goes on the box. Children start inside its border and padding: 5 and 10 put the first at 15
    // and leave 270 of 300.
    const char* style;
    // Percentages count from the box's content: with 20 of padding, 260 remain, so 50% is 130 and
    // a margin of 5% is 13, which puts the second child at 20 + 130 + 13 = 163.
    const char* children;
    // One for each descendant of the box, a parent before its children, in panel coordinates and
    // not relative to the parent. Undisplayed elements have an entry too, all zeros. Absolute ones
    // count from inside the border: a border of 5 leaves 290 by 190, so insets of 10 and 20 give
    // 250 by 170 at 25, 15.
    std::vector<Rect> expected;
};

// The rectangles are a web browser's, given the toolkit's defaults: a column, no shrinking and no automatic minimum.
const FlexCase Cases[] = {
    {"column stretches",
     "size:300px 200px;padding:10px;border:5px;gap:8px",
     "<Element style='height:30px'/><Element style='size:50px 40px;margin:4px'/>",
     {{15, 15, 270, 30}, {19, 57, 50, 40}}},
    {"grow shares the free space",
     "flex-direction:row;size:300px 200px",
     "<Element style='flex-grow:1;width:30px'/><Element style='flex-grow:2'/><Element style='width:60px'/>",
     {{0, 0, 100, 200}, {100, 0, 140, 200}, {240, 0, 60, 200}}},
    {"grow stops at a maximum",
     "flex-direction:row;size:300px 200px",
     "<Element style='flex:1;max-width:40px'/><Element style='flex:1'/><Element style='flex:1;min-width:150px'/>",
     {{0, 0, 40, 200}, {40, 0, 110, 200}, {150, 0, 150, 200}}},
    {"grow below one",
     "flex-direction:row;size:300px 200px",
     "<Element style='flex-grow:0.25'/><Element style='flex-grow:0.25'/>",
     {{0, 0, 75, 200}, {75, 0, 75, 200}}},
    {"shrink weighs the basis",
     "flex-direction:row;size:300px 200px",
     "<Element style='flex:0 1 300px'/><Element style='flex:0 2 100px;padding:10px'/><Element style='width:50px'/>",
     {{0, 0, 202.2f, 200}, {202.2f, 0, 47.8f, 200}, {250, 0, 50, 200}}},
    {"shrink stops at a minimum",
     "flex-direction:row;size:300px 200px",
     "<Element style='flex:0 1 300px;min-width:250px'/><Element style='flex:0 1 300px'/>",
     {{0, 0, 250, 200}, {250, 0, 50, 200}}},
    {"percent",
     "flex-direction:row;size:300px 200px;padding:20px",
     "<Element style='size:50% 25%'/><Element style='width:10%;margin-left:5%'/>",
     {{20, 20, 130, 40}, {163, 20, 26, 160}}},
    {"space-between",
     "flex-direction:row;size:300px 200px;justify-content:space-between;align-items:center",
     "<Element style='size:40px'/><Element style='size:40px'/><Element style='size:40px'/>",
     {{0, 80, 40, 40}, {130, 80, 40, 40}, {260, 80, 40, 40}}},
    {"space-around",
     "size:300px 200px;justify-content:space-around;align-items:flex-end",
     "<Element style='size:40px'/><Element style='size:40px'/>",
     {{260, 30, 40, 40}, {260, 130, 40, 40}}},
    {"space-evenly",
     "flex-direction:row;size:300px 200px;justify-content:space-evenly",
     "<Element style='size:30px;align-self:center'/><Element style='size:30px'/>",
     {{80, 85, 30, 30}, {190, 0, 30, 30}}},
    {"centred overflow",
     "flex-direction:row;size:300px 200px;justify-content:center;align-items:center",
     "<Element style='size:400px 300px'/>",
     {{-50, -50, 400, 300}}},
    {"reversed",
     "size:300px 200px;flex-direction:row-reverse;gap:10px",
     "<Element style='width:40px;margin-right:5px'/><Element style='width:60px'/>",
     {{255, 0, 40, 200}, {185, 0, 60, 200}}},
    {"auto margins",
     "flex-direction:row;size:300px 200px",
     "<Element style='size:40px'/><Element style='size:40px;margin:auto'/><Element style='size:40px;margin-top:auto'/>",
     {{0, 0, 40, 40}, {130, 80, 40, 40}, {260, 160, 40, 40}}},
    {"wrap",
     "flex-direction:row;size:300px 200px;flex-wrap:wrap;gap:10px 20px",
     "<Element style='size:140px 30px'/><Element style='size:140px 50px'/><Element "
     "style='width:100px;flex-grow:1'/><Element style='size:90px 20px'/>",
     {{0, 0, 140, 30}, {160, 0, 140, 50}, {0, 60, 190, 20}, {210, 60, 90, 20}}},
    {"wrap centred",
     "flex-direction:row;size:300px 200px;flex-wrap:wrap;align-content:center;justify-content:center",
     "<Element style='size:200px 40px'/><Element style='size:200px 40px'/>",
     {{50, 60, 200, 40}, {50, 100, 200, 40}}},
    {"wrap stretched",
     "flex-direction:row;size:300px 200px;flex-wrap:wrap;align-content:stretch",
     "<Element style='width:200px'/><Element style='size:200px 40px'/>",
     {{0, 0, 200, 80}, {0, 80, 200, 40}}},
    {"column wrap",
     "size:300px 200px;flex-wrap:wrap",
     "<Element style='size:40px 120px'/><Element style='size:60px 120px'/><Element style='height:20px'/>",
     {{0, 0, 40, 120}, {40, 0, 60, 120}, {40, 120, 60, 20}}},
    {"absolute",
     "size:300px 200px;border:5px;padding:10px",
     "<Element style='position:absolute;inset:10px 20px'/><Element "
     "style='position:absolute;right:0;bottom:10%;size:50%'/>",
     {{25, 15, 250, 170}, {150, 81, 145, 95}}},
    {"absolute without insets",
     "size:300px 200px;align-items:center;justify-content:flex-end;padding:10px",
     "<Element style='position:absolute;size:40px'/>",
     {{130, 150, 40, 40}}},
    {"relative nudge",
     "size:300px 200px",
     "<Element style='height:20px;left:5px;bottom:3px'/><Element style='height:20px'/>",
     {{5, -3, 300, 20}, {0, 20, 300, 20}}},
    {"fits its content",
     "size:300px 200px;align-items:flex-start",
     "<Element style='flex-direction:row;padding:6px;gap:4px'><Element style='size:30px'/><Element style='size:20px "
     "50px'/><Element style='width:10px'/></Element>",
     {{0, 0, 80, 62}, {6, 6, 30, 30}, {40, 6, 20, 50}, {64, 6, 10, 50}}},
    {"height follows wrapping",
     "size:300px 200px",
     "<Element style='flex-direction:row;flex-wrap:wrap'><Element style='size:120px 30px'/><Element style='size:120px "
     "30px'/><Element style='size:120px 30px'/></Element><Element style='flex:1'/>",
     {{0, 0, 300, 60}, {0, 0, 120, 30}, {120, 0, 120, 30}, {0, 30, 120, 30}, {0, 60, 300, 140}}},
    {"a maximum squeezes",
     "size:300px 200px",
     "<Element style='max-height:100px'><Element style='height:30px'/><Element style='flex:0 1 200px'/></Element>",
     {{0, 0, 300, 100}, {0, 0, 300, 30}, {0, 30, 300, 70}}},
    {"a minimum feeds growth",
     "size:300px 200px",
     "<Element style='min-height:100px'><Element style='height:30px'/><Element style='flex-grow:1'/></Element>",
     {{0, 0, 300, 100}, {0, 0, 300, 30}, {0, 30, 300, 70}}},
    {"undisplayed takes no gap",
     "flex-direction:row;size:300px 200px;gap:10px",
     "<Element style='width:30px'/><Element style='display:none;width:30px'/><Element style='width:30px'/>",
     {{0, 0, 30, 200}, {0, 0, 0, 0}, {40, 0, 30, 200}}},
};

using FlexLayout = ScreenFixture;

// Two more sums from the table: growth factors of 0.25 and 0.25 add up to less than one, so they
// hand out only half of the 300; and with stretched wrapping, 160 of spare height is split evenly
// over two lines, 0 and 40 high, which makes them 80 and 120.
TEST_F(FlexLayout, AgreesWithTheStandard) {
    for (const FlexCase& test : Cases) {
        SCOPED_TRACE(test.name);
        Show(fmt::format("<Element name='box' style='{}'>{}</Element>", test.style, test.children));
        const auto elements = root->Require("box")->QAll();
        // Has to stop the test, as the loop indexes the expected list by the number of elements.
        ASSERT_EQ(elements.size(), test.expected.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Rect actual = elements[i]->WorldRect();
            // Position and size errors share one allowance, which covers numbers written to one
            // decimal, such as 202.2 for 202.17.
            EXPECT_LT(Distance(actual.Min(), test.expected[i].Min()) + Distance(actual.Size(), test.expected[i].Size()),
                      0.2f)
                << fmt::format("element {} is at {} {}, {} x {}", i, actual.x, actual.y, actual.width, actual.height);
        }
    }
}

TEST_F(FlexLayout, TextWrapsAndPushesItsNeighbours) {
    // The element below has no margin, so its y is the height of the text above it.
    Show(
        "<Element style='width: 300px'><Label name='text' text='One'/><Element name='below' style='size: "
        "9px'/></Element>");
    const float oneLine = root->Require("below")->WorldRect().y;
    root->Require<Label>("text")->SetText("Several words that cannot possibly share one short line");
    // More than two and a half lines means at least three. No step is run in between, so reading
    // the rectangle has to bring the layout up to date.
    EXPECT_GT(root->Require("below")->WorldRect().y, 2.5f * oneLine);
    root->Require("text")->SetStyle("white-space: nowrap");
    // Without wrapping the longer text takes one line again, so the height has to match exactly.
    EXPECT_EQ(root->Require("below")->WorldRect().y, oneLine);
}

}  // namespace
}  // namespace engine::ui
