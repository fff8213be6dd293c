// The Estrel Pane and Frame in each state an application brings them to: the implicit size from the content
// size (set, the content item's, or its one child's) and the paddings, where the content lies, the surface or
// the border, in both themes; in each state every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_container_states.h"

namespace {

// What Pane and Frame share: their root bindings are the same.
const std::vector<EstrelControlState> sizeStates = {
    {"EmptyIsItsPaddings",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentWidth, button.contentHeight]", "[24,24,0,0]"},
      {"[button.padding, button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]",
       "[12,12,12,12,12]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[12,12,0,0]"}}},
    {"SizedByItsOnlyChild",
     "",
     "Rectangle { id: child; implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[50,30,74,54]"},
      {"[child.parent === button.contentItem, button.contentItem.children.length]", "[true,1]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[12,12,50,30]"}}},
    {"TwoChildrenGiveNoContentSize",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 } Rectangle { implicitWidth: 20; implicitHeight: 10 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[0,0,24,24]"}}},
    {"ContentSizeSetWinsOverTheChild",
     "",
     "contentWidth: 100; contentHeight: 40; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[100,40,124,64]"}}},
    {"ContentSizeResetFollowsTheChildAgain",
     "",
     "contentWidth: 100; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentWidth = undefined"},
     {{"[button.contentWidth, button.implicitWidth]", "[50,74]"}}},
    {"ChildGrowingGrowsThePane",
     "",
     "Rectangle { id: child; implicitWidth: 50; implicitHeight: 30 }",
     {"child.implicitWidth = 80", "child.implicitHeight = 35"},
     {{"[button.contentWidth, button.implicitWidth, button.implicitHeight]", "[80,104,59]"}}},
    {"SecondChildJoiningEndsTheChildsSize",
     "Rectangle { id: other; implicitWidth: 20; implicitHeight: 10 }",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"other.parent = button.contentItem"},
     {{"[button.contentWidth, button.implicitWidth]", "[0,24]"}}},
    {"OneOfTwoLeavingGivesTheOthersSize",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 } Rectangle { id: second; implicitWidth: 20 }",
     {"second.parent = app"},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth]", "[50,30,74]"}}},
    {"ContentItemsOwnImplicitSizeWins",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentItem.implicitWidth = 200"},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth]", "[200,30,224]"}}},
    {"ContentItemReplacedAtRunTime",
     "Rectangle { id: other; implicitWidth: 70; implicitHeight: 20 }",
     "Rectangle { id: child; implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentItem = other"},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[70,20,94,44]"},
      {"[other.parent === button, other.x, other.y, other.width]", "[true,12,12,70]"}}},
    {"ContentItemReplacedByNone",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentItem = null"},
     {{"[button.contentWidth, button.implicitWidth, button.implicitHeight]", "[0,24,24]"}}},
    {"ChildWithoutANumberCountsAsNone",
     "",
     "Rectangle { implicitWidth: NaN; implicitHeight: 30 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[0,30,24,54]"}}},
    {"ContentItemWithoutANumberFallsBackToTheChild",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentItem.implicitHeight = NaN"},
     {{"[button.contentHeight, button.implicitHeight]", "[30,54]"}}},
    {"ContentWidthThatIsNoNumberIsRefused",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.contentWidth = NaN"},
     {{"[button.contentWidth, button.implicitWidth]", "[50,74]"}},
     {"{url}:8:5: contentWidth: NaN is not a number; it stays 50"}},
    {"PaddingOfTheApplication",
     "",
     "padding: 4; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentItem.x]", "[58,38,4]"}}},
    {"BackgroundWiderThanTheContentWidensThePane",
     "",
     "leftInset: 3; rightInset: 2; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.background.implicitWidth = 100", "button.background.implicitHeight = 20"},
     {{"[button.implicitWidth, button.implicitHeight]", "[105,54]"},
      {"[button.background.x, button.background.width]", "[3,100]"}}},
    {"ResizedPaneLaysTheContentOut",
     "",
     "width: 200; height: 100; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.contentItem.width, button.contentItem.height, button.background.width, button.background.height]",
       "[176,76,200,100]"},
      {"[button.implicitWidth, button.implicitHeight]", "[74,54]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[74,54]"}},
     {},
     "VelkSkiv.Controls"},
};

// Appends the rows about the look of one control to a copy of the common rows. The first parameter
// is taken by value for that reason: both tables start from the same constant vector, which stays
// as it is. The names in look must differ from those in states, as they end up in one
// instantiation.
std::vector<EstrelControlState> withLook(std::vector<EstrelControlState> states,
                                         const std::vector<EstrelControlState> &look)
{
    states.insert(states.end(), look.begin(), look.end());
    return states;
}

// Built while the program initialises its globals, so sizeStates has to stay defined above it in
// this same file. {background} follows the theme of the run. The rows that fix a theme or a
// background give literal colours instead, because both runs must then agree: a pane with the
// light theme of its own stays #FFFFFFFF in a dark application too, and a background given to the
// application or to the pane shows in either theme.
const std::vector<EstrelControlState> paneStates = withLook(
    sizeStates,
    {
        {"SurfaceInTheBackgroundColour",
         "",
         "width: 100; height: 60",
         {},
         {{"button.background.color", "{background}"},
          {"[button.background.x, button.background.y, button.background.width, button.background.height]",
           "[0,0,100,60]"}}},
        {"DarkThemeGivenAtRunTime",
         "",
         "",
         {"app.Estrel.theme = Estrel.Dark"},
         {{"button.background.color", "#FF000000"}}},
        {"LightThemeOnThePane", "", "Estrel.theme: Estrel.Light", {}, {{"button.background.color", "#FFFFFFFF"}}},
        {"BackgroundOfTheApplication",
         "Estrel.background: \"#FF112233\"",
         "",
         {},
         {{"button.background.color", "#FF112233"}}},
        {"BackgroundAssignedAtRunTime",
         "",
         "",
         {"button.Estrel.background = \"#FF445566\""},
         {{"button.background.color", "#FF445566"}}},
    });

// The fill is transparent, #00000000, in each row that reads it, even when the application gives a
// background colour that a Pane would show. The theme reaches the border alone:
// {chromeDisabledLow} for the theme of the run, and the literal #FF858585 once a step has made the
// application dark. Disabling the frame keeps the same border colour, so that row expects the same
// name in braces as the enabled one.
const std::vector<EstrelControlState> frameStates = withLook(
    sizeStates, {
                    {"ShowsOnlyItsBorder",
                     "",
                     "width: 100; height: 60",
                     {},
                     {{"[button.background.color, button.background.border.color, button.background.border.width]",
                       "[#00000000,{chromeDisabledLow},1]"},
                      {"[button.background.x, button.background.y, button.background.width, button.background.height]",
                       "[0,0,100,60]"}}},
                    {"DarkThemeGivenAtRunTime",
                     "",
                     "",
                     {"app.Estrel.theme = Estrel.Dark"},
                     {{"[button.background.color, button.background.border.color]", "[#00000000,#FF858585]"}}},
                    {"BackgroundOfTheApplicationDoesNotFillIt",
                     "Estrel.background: \"#FF112233\"",
                     "",
                     {},
                     {{"button.background.color", "#00000000"}}},
                    {"DisabledKeepsItsBorder",
                     "",
                     "enabled: false",
                     {},
                     {{"button.background.border.color", "{chromeDisabledLow}"}}},
                });

// Pane and Frame need separate fixtures although both are empty. An instantiation feeds every
// TEST_P of its fixture, so with a shared one the border rows would also run against a Pane and
// the surface rows against a Frame.
class EstrelPaneState : public EstrelContainerStates
{};

TEST_P(EstrelPaneState, ShowsItsLook) { expectContainer("Pane"); }

// The common rows run here and again for the Frame; the names do not clash, since the fixture is
// part of the full name of a test.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPaneState, estrelInBothThemes(paneStates), estrelThemedName<EstrelControlState>);

// Takes its parameter from the base, as the fixture for the Pane does, and differs from it only in
// being a distinct type.
class EstrelFrameState : public EstrelContainerStates
{};

TEST_P(EstrelFrameState, ShowsItsLook) { expectContainer("Frame"); }

// The table for the Frame repeats the size rows, so a change to the bindings of one control that
// the other does not share shows up as a failure in that control's tests only.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelFrameState, estrelInBothThemes(frameStates),
                         estrelThemedName<EstrelControlState>);

// Parts that go while the application runs: the pane keeps sound sizes and its bindings keep agreeing.
struct GoneCase
{
    // Ends the test's name and also names the state, so it must be unique among the cases and made
    // of letters, digits or underscores.
    const char *name;
    // Lines placed inside the pane, not the type of a control; the type is Pane in each case.
    const char *control;
    // Either an id declared in those lines, such as child, or a path from the pane, such as
    // button.contentItem, for a part that has no id.
    const char *gone;  // the item destroyed
    // Compared as text, so it has to be written just as the evaluation prints it, without spaces
    // after the commas.
    const char *sizes; // [contentWidth, contentHeight, implicitWidth, implicitHeight] afterwards
};

// GoogleTest finds this by the namespace of the type, so it has to stay beside GoneCase. Without
// it a failure would print the bytes of the struct, which are mere pointers.
void PrintTo(const GoneCase &c, std::ostream *out) { *out << c.name; }

// Builds on the application fixture and adds its own parameter type, because a case here has no
// theme and carries an item to destroy.
class EstrelPaneWithoutAPart : public EstrelContainerApplication, public testing::WithParamInterface<GoneCase>
{};

TEST_P(EstrelPaneWithoutAPart, KeepsSoundSizes)
{
    const GoneCase &c = GetParam();
    // The state lists no steps and no expectations, since the loss and the comparison both happen
    // in the callback. Sizes do not vary with the theme, so the light one will do.
    expectState("Pane", {c.name, "", c.control}, EstrelTheme::Light, [&] {
        // Destroying differs from the rows that reparent a child or assign null: the item vanishes
        // while the pane still refers to it.
        destroy(c.gone);
        // All four numbers are read at once, to show that the content size and the implicit size
        // built on it agree. With paddings of 12 on each side, the implicit size is the content
        // size plus 24 both ways, here as long as the background is no larger.
        EXPECT_EQ(eval("[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]"),
                  c.sizes);
    });
}

// With two children the content size is 0; once child is destroyed, the remaining one counts as
// the only child and gives 20 by 10, hence 20 + 24 = 44 by 10 + 24 = 34. Losing the only child or
// the content item leaves 0 by 0 and so the bare paddings, 24 by 24. Losing the background changes
// nothing: 50 + 24 = 74 by 30 + 24 = 54 comes from the content.
INSTANTIATE_TEST_SUITE_P(
    Estrel, EstrelPaneWithoutAPart,
    testing::Values(
        GoneCase{"OnlyChild", "Rectangle { id: child; implicitWidth: 50; implicitHeight: 30 }", "child", "[0,0,24,24]"},
        GoneCase{"OneOfTwoChildren",
                 "Rectangle { id: child; implicitWidth: 50 } Rectangle { implicitWidth: 20; implicitHeight: 10 }",
                 "child", "[20,10,44,34]"},
        GoneCase{"ContentItem", "Rectangle { implicitWidth: 50; implicitHeight: 30 }", "button.contentItem",
                 "[0,0,24,24]"},
        GoneCase{"ReplacingContentItem", "contentItem: Rectangle { id: own; implicitWidth: 70; implicitHeight: 20 }",
                 "own", "[0,0,24,24]"},
        GoneCase{"Background", "Rectangle { implicitWidth: 50; implicitHeight: 30 }", "button.background",
                 "[50,30,74,54]"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
