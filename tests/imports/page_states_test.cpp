// The Estrel Page in each state an application brings it to: the implicit size with the header and footer
// terms (each with the spacing, and only for a header or footer higher than 0), where header, content and
// footer lie, the surface colour, in both themes; in each state every binding evaluated natively and by the
// interpreter alike.

#include <string>
#include <vector>

#include "estrel_container_states.h"

namespace {

// Checks the arithmetic of a Page's layout along two paths. The table drives the first: each row
// is run in both themes through expectContainer, which compares the expressions of the row with
// their expected text. The second destroys a header or footer inside the check that expectState
// calls, and then compares what is left. Both paths evaluate the strings defined here, in which
// button is the page under test.
const char *const sizes = "[button.implicitWidth, button.implicitHeight]";
// Position and size of the content together, so that one comparison shows both a bar that pushes
// the content down and one that takes height from it.
const char *const contentPlace =
    "[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]";

// The implicit height is the content's plus, for each bar higher than 0, that bar and one spacing:
// 30 + (40 + 6) + (20 + 6) = 102, which puts the footer at 102 - 20 = 82. Padding comes on top: 10
// + 30 + 10 + 46 = 96, with the content at 46 + 10 = 56. The width is the largest of the parts and
// not their sum, so a header of 300 over a content of 50 gives 300. With a height set, the content
// takes the rest: 180 - 46 - 26 = 108.
const std::vector<EstrelControlState> pageStates = {
    {"NoPaddingOfItsOwn",
     "",
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,30]"},
      {"[button.padding, button.spacing, button.contentWidth, button.contentHeight]", "[0,0,50,30]"},
      {contentPlace, "[0,0,50,30]"},
      {"[button.header, button.footer, button.implicitHeaderHeight, button.implicitFooterHeight]", "[null,null,0,0]"}}},
    {"HeaderOfHeightZeroAddsNothing",
     "",
     "spacing: 6; header: Rectangle { implicitWidth: 20; implicitHeight: 0 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,30]"}, {contentPlace, "[0,0,50,30]"}}},
    {"HeaderFortyHighAddsItAndTheSpacing",
     "",
     "spacing: 6; header: Rectangle { implicitWidth: 20; implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,76]"},
      {"[button.implicitHeaderWidth, button.implicitHeaderHeight]", "[20,40]"},
      {contentPlace, "[0,46,50,30]"},
      {"[button.header.x, button.header.y, button.header.width, button.header.height]", "[0,0,50,40]"}}},
    {"FooterFortyHighAddsItAndTheSpacing",
     "",
     "spacing: 6; footer: Rectangle { implicitWidth: 20; implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,76]"},
      {contentPlace, "[0,0,50,30]"},
      {"[button.footer.x, button.footer.y, button.footer.width, button.footer.height]", "[0,36,50,40]"}}},
    {"HeaderAndFooterEachWithTheSpacing",
     "",
     "spacing: 6; header: Rectangle { implicitHeight: 40 }; footer: Rectangle { implicitHeight: 20 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,102]"}, {contentPlace, "[0,46,50,30]"}, {"button.footer.y", "82"}}},
    {"HeaderWiderThanTheContentWidensThePage",
     "",
     "header: Rectangle { implicitWidth: 300; implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[300,70]"}, {"[button.header.width, button.contentItem.width]", "[300,300]"}}},
    {"FooterWiderThanTheContentWidensThePage",
     "",
     "footer: Rectangle { implicitWidth: 260; implicitHeight: 20 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[260,50]"}, {"[button.footer.width, button.footer.y]", "[260,30]"}}},
    {"PaddingsKeepTheContentInside",
     "",
     "padding: 10; spacing: 6; header: Rectangle { implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[70,96]"}, {contentPlace, "[10,56,50,30]"}, {"[button.header.x, button.header.width]", "[0,70]"}}},
    {"HeaderGrowingGrowsThePage",
     "",
     "spacing: 6; header: Rectangle { id: bar; implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"bar.implicitHeight = 50"},
     {{sizes, "[50,86]"}, {contentPlace, "[0,56,50,30]"}}},
    {"SpacingChangedAtRunTime",
     "",
     "spacing: 6; header: Rectangle { implicitHeight: 40 }; footer: Rectangle { implicitHeight: 20 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.spacing = 10"},
     {{sizes, "[50,110]"}, {contentPlace, "[0,50,50,30]"}, {"button.footer.y", "90"}}},
    {"HeaderGivenAtRunTime",
     "Rectangle { id: bar; implicitWidth: 80; implicitHeight: 24 }",
     "spacing: 6; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.header = bar"},
     {{sizes, "[80,60]"}, {"[bar.parent === button, bar.width]", "[true,80]"}, {contentPlace, "[0,30,80,30]"}}},
    {"HeaderReplacedAtRunTime",
     "Rectangle { id: bar; implicitWidth: 10; implicitHeight: 20 }",
     "spacing: 6; header: Rectangle { id: first; implicitWidth: 300; implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.header = bar"},
     {{sizes, "[50,56]"}, {"[button.header === bar, first.parent]", "[true,null]"}}},
    {"HeaderTakenAwayAtRunTime",
     "",
     "spacing: 6; header: Rectangle { implicitHeight: 40 }; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.header = null"},
     {{sizes, "[50,30]"}, {"button.implicitHeaderHeight", "0"}, {contentPlace, "[0,0,50,30]"}}},
    {"HiddenHeaderLeavesItsRoomToTheContent",
     "",
     "height: 100; spacing: 6; header: Rectangle { implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.header.visible = false"},
     {{contentPlace, "[0,0,50,100]"}}},
    {"ShownHeaderTakesItsRoomAgain",
     "",
     "height: 100; spacing: 6; header: Rectangle { implicitHeight: 40 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {"button.header.visible = false", "button.header.visible = true"},
     {{contentPlace, "[0,46,50,54]"}}},
    {"HeaderWithoutANumberAddsNothing",
     "",
     "spacing: 6; header: Rectangle { implicitWidth: NaN; implicitHeight: NaN }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,30]"},
      {"[button.implicitHeaderWidth, button.implicitHeaderHeight]", "[0,0]"},
      {contentPlace, "[0,0,50,30]"}}},
    {"ResizedPageKeepsTheFooterAtTheBottom",
     "",
     "width: 200; height: 150; spacing: 6; header: Rectangle { implicitHeight: 40 }\n"
     "footer: Rectangle { implicitHeight: 20 }",
     {"button.height = 180"},
     {{contentPlace, "[0,46,200,108]"}, {"[button.footer.y, button.footer.width]", "[160,200]"}}},
    {"TitleIsKept", "", "title: \"Settings\"", {}, {{"button.title", "\"Settings\""}}},
    {"SurfaceInTheBackgroundColour",
     "",
     "width: 100; height: 60",
     {},
     {{"button.background.color", "{background}"},
      {"[button.background.x, button.background.y, button.background.width, button.background.height]",
       "[0,0,100,60]"}}},
    {"DarkThemeGivenAtRunTime", "", "", {"app.Estrel.theme = Estrel.Dark"}, {{"button.background.color", "#FF000000"}}},
    {"BackgroundOfThePage", "", "Estrel.background: \"#FF112233\"", {}, {{"button.background.color", "#FF112233"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "spacing: 6; header: Rectangle { implicitHeight: 40 }; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[50,76]"}},
     {},
     "VelkSkiv.Controls"},
};

// The parameter, a state with its theme, comes from the base class. The page still needs a fixture
// type of its own, because GoogleTest hands the values of an instantiation to every TEST_P of that
// fixture, and these rows hold for a Page only.
class EstrelPageState : public EstrelContainerStates
{};

// Only the type of the control is passed; the row and the theme come from the test's parameter.
TEST_P(EstrelPageState, ShowsItsLook) { expectContainer("Page"); }

// The themed name keeps the two runs of a row apart. Two rows with the same name would clash, so a
// new row needs a name not yet used in the table.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPageState, estrelInBothThemes(pageStates), estrelThemedName<EstrelControlState>);

// A header or footer that goes while the application runs takes its terms with it.
class EstrelPageWithoutABar : public EstrelContainerApplication, public testing::WithParamInterface<const char *>
{};

// The table covers a bar that is replaced or set to null by an assignment. Here the item itself is
// destroyed while the page still refers to it, so the page has to notice the loss without any
// assignment to its property.
TEST_P(EstrelPageWithoutABar, KeepsSoundSizes)
{
    // Copied into a string so that the comparison with "header" below compares characters; on the
    // plain pointer it would compare addresses.
    const std::string bar = GetParam();
    // The ids equal the property names, so one parameter serves both to destroy the item and to
    // read the property of the page. The bars differ in width and in height, which lets the sizes
    // afterwards show which of the two is left.
    const char *const lines = "spacing: 6; header: Rectangle { id: header; implicitWidth: 300; implicitHeight: 40 }\n"
                              "footer: Rectangle { id: footer; implicitWidth: 200; implicitHeight: 20 }\n"
                              "Rectangle { implicitWidth: 50; implicitHeight: 30 }";
    // The state has no expectations of its own: everything is compared in the callback, after the
    // bar has been destroyed there. The sizes do not depend on colours, so one theme is enough.
    expectState("Page", {"BarDestroyed", "", lines}, EstrelTheme::Light, [&] {
        destroy(bar);
        const bool header = bar == "header";
        // The property must read null and not go on handing out the destroyed item.
        EXPECT_EQ(eval("button." + bar), "null");
        // Without the header, the footer of 200 by 20 decides: width 200 and height 30 + 20 + 6 =
        // 56. Without the footer, the header of 300 by 40 gives width 300 and height 30 + 40 + 6 =
        // 76. The spacing of the lost bar has to go with it, or the heights would be 62 and 82.
        EXPECT_EQ(eval(sizes), header ? "[200,56]" : "[300,76]");
        // Only the header moves the content down, by 40 + 6 = 46; losing the footer leaves that
        // offset as it was.
        EXPECT_EQ(eval("button.contentItem.y"), header ? "0" : "46");
    });
}

// The parameter itself becomes the end of the test's name, so a value added here has to consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPageWithoutABar, testing::Values("header", "footer"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
