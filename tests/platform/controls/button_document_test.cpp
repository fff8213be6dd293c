// A button document built the way the style's button documents are, run through the engine: what it reads
// and sets on T.Button, IconLabel and Rectangle.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>

#include "../skiv/document_fixture.h"

namespace {

// Runs one button document through a table of cases and checks what the engine prints. Each case
// loads the document afresh, then plays its steps in order on the same root, so a later step sees
// the state the earlier ones left. Pointer steps go through the shared input simulator and other
// steps are evaluated as scripts. A case ends by requiring an empty log, and the teardown takes
// the pointer off the button. Two tests at the end load small documents of their own, for the
// padding bindings and for the colour warning.
const char *buttonDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
import VelkSkiv.Controls.impl
T.Button {
    id: control
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    verticalPadding: padding - 4
    spacing: 8
    icon.width: 20
    icon.height: 20
    icon.color: Color.transparent("#FF102030", enabled ? 1.0 : 0.2)
    contentItem: IconLabel {
        id: label
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: Color.transparent("#FF102030", enabled ? 1.0 : 0.2)
    }
    background: Rectangle {
        id: face
        implicitWidth: 32
        implicitHeight: 32
        visible: !control.flat || control.down || control.checked || control.highlighted
        color: control.down ? "#66000000" : control.enabled && (control.highlighted || control.checked)
                                            ? "#FF3E65FF" : "#33000000"
        Rectangle {
            id: edge
            width: parent.width
            height: parent.height
            color: "transparent"
            visible: enabled && control.hovered
            border.width: 2
            border.color: "#66000000"
        }
    }
})";

// A step: "hover", "unhover", "press", "release" drive the button through the simulated input; any other
// script runs in the document and, with `expected`, is checked against what it printed.
struct Step
{
    // The four pointer words are matched exactly, so a script in the document cannot consist of
    // one of them alone.
    const char *script;
    // Null marks a step run only for its effect, such as an assignment; its printed result is then
    // dropped unchecked.
    const char *expected = nullptr;
};

struct ButtonCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument lookup and prints the name on failure instead of the raw bytes
// of the struct.
void PrintTo(const ButtonCase &c, std::ostream *out) { *out << c.name; }

class ButtonDocument : public SkivDocument, public ::testing::WithParamInterface<ButtonCase>
{
protected:
    void TearDown() override
    {
        // Some cases end while still hovered, and the simulator is a shared instance that outlives
        // the test. The pointer is therefore taken off the button before the fixture's own
        // teardown runs.
        VelMorlInputSimulator::instance()->unhover(root.get());
        SkivDocument::TearDown();
    }
};

// The sizes follow from the bindings. Icon only is 20 + 8 + 8 = 36 wide, but 20 + 4 + 4 = 28 high,
// so the background's 32 wins. At 100 by 40 the content gets 100 - 16 = 84 by 40 - 8 = 32. A
// padding of 2 gives 2 - 4 = -2 vertically, which is kept and not raised to zero. Disabled colours
// have alpha 0.2 * 255 = 51, which is 0x33.
const ButtonCase buttonCases[] = {
    {"IdleIsTheBackgroundsSize",
     {{"[implicitWidth, implicitHeight]", "[32,32]"},
      {"[topPadding, bottomPadding, leftPadding, rightPadding]", "[4,4,8,8]"},
      {"[face.color, face.visible, edge.visible, label.color]", "[#33000000,true,false,#FF102030]"}}},
    {"PaddingTwelveGivesEightAtTopAndBottom",
     {{"padding = 12"}, {"[topPadding, bottomPadding, leftPadding, rightPadding]", "[8,8,12,12]"}}},
    {"PaddingTwoGivesNegativeVerticalPaddings", {{"padding = 2"}, {"[topPadding, verticalPadding]", "[-2,-2]"}}},
    {"IconOnlyIsTheIconPlusPaddings",
     {{"icon.name = \"star\""},
      {"display = T.Button.IconOnly"},
      {"[implicitContentWidth, implicitContentHeight]", "[20,20]"},
      {"[implicitWidth, implicitHeight]", "[36,32]"}}},
    {"ContentFillsTheAvailableSize",
     {{"width = 100"},
      {"height = 40"},
      {"[label.x, label.y, label.width, label.height]", "[8,4,84,32]"},
      {"[face.width, edge.width]", "[100,100]"}}},
    {"HoverShowsTheBorderOverTheFill",
     {{"hover"},
      {"[hovered, edge.visible, face.color]", "[true,true,#33000000]"},
      {"unhover"},
      {"edge.visible", "false"}}},
    {"DownWinsOverChecked",
     {{"checked = true"},
      {"face.color", "#FF3E65FF"},
      {"press"},
      {"[down, face.color]", "[true,#66000000]"},
      {"release"},
      {"[checked, down]", "[true,false]"}}},
    {"DisabledFadesIconAndTextAndHidesTheBorder",
     {{"hover"},
      {"highlighted = true"},
      {"enabled = false"},
      {"[icon.color, label.color, edge.visible, face.color]", "[#33102030,#33102030,false,#33000000]"}}},
    {"ContentDisabledAloneFadesOnlyTheText",
     {{"label.enabled = false"}, {"[icon.color, label.color]", "[#FF102030,#33102030]"}}},
    {"FlatShowsTheBackgroundOnlyWhenDownCheckedOrHighlighted",
     {{"flat = true"}, {"face.visible", "false"}, {"highlighted = true"}, {"face.visible", "true"}}},
    {"MirroredReachesTheContent", {{"LayoutMirroring.enabled = true"}, {"[mirrored, label.mirrored]", "[true,true]"}}},
    {"DisplayValuesAgree",
     {{"[IconLabel.IconOnly === T.Button.IconOnly, IconLabel.TextUnderIcon === T.Button.TextUnderIcon]", "[true,true]"},
      {"[T.Button.TextOnly, T.Button.TextBesideIcon]", "[1,2]"}}},
};

TEST_P(ButtonDocument, FollowsTheTemplate)
{
    // Stops the case here if the document does not load, as every step needs its root; the errors
    // are printed with the failure.
    ASSERT_TRUE(load(buttonDocument)) << testing::PrintToString(errors());
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    for (const Step &step : GetParam().steps) {
        // Copied into a string so that the comparisons below are of text and not of pointers.
        const std::string script = step.script;
        if (script == "hover")
            EXPECT_TRUE(input->hover(root.get()));
        else if (script == "unhover")
            EXPECT_TRUE(input->unhover(root.get()));
        else if (script == "press")
            EXPECT_TRUE(input->press(root.get()));
        else if (script == "release")
            EXPECT_TRUE(input->release(root.get()));
        else if (const std::string printed = eval(script); step.expected) {
            // The evaluation sits in the initialiser of the if, so a step without an expected
            // value still runs its script and only this comparison is skipped.
            EXPECT_EQ(printed, step.expected) << script;
        }
    }
    // A message logged while loading or by any step fails the case, even when all the printed
    // values match.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, ButtonDocument, ::testing::ValuesIn(buttonCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, AButtonInstanceOfAnotherDocumentTakesItsPadding)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates as T
T.Button { id: control; padding: 12; verticalPadding: padding - 4; text: "OK" })"))
        << testing::PrintToString(errors());
    // The vertical padding is 12 - 4 = 8. Before a width is set, the available width is expected
    // to be 0 and not negative.
    EXPECT_EQ(eval("[topPadding, leftPadding, availableWidth, font.pixelSize > 0]"), "[8,12,0,true]");
    EXPECT_EQ(eval("width = 64"), "64");
    // 64 less 12 on each side.
    EXPECT_EQ(eval("availableWidth"), "40");
}

TEST_F(SkivDocument, ColorTransparentWarnsAboutAValueThatIsNotAColour)
{
    // The bad argument must not stop the document from loading; it shows only as a warning in the
    // log.
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Controls.impl
Rectangle { color: Color.transparent(12, 0.5) })"))
        << testing::PrintToString(errors());
    EXPECT_THAT(log.messages(), testing::Contains("Color.transparent: not a colour: 12"));
}

} // namespace
