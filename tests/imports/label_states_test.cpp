// The Estrel Label in each state an application brings it to: the fade when disabled, the text and link
// colours from its attached style object, a user's own colour, and the uses other documents make of it (a
// dialog's padded title with a background, a header cell), in both themes; and in each state every binding
// evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

// The three values come back as one array in this order, so a row such as
// "[0.2,{baseHigh},{accent}]" says that only the opacity of a disabled label changed, while both
// colours kept their theme values. The expressions call the label "button", as they do for any
// control this fixture loads.
const char *const looks = "[button.opacity, button.color, button.linkColor]";

// A row gives its name, declarations for the application, declarations for the label, steps, and
// pairs of expression and expected value; two optional fields follow, the warnings and the module
// to import. Names in braces stand for colours of the theme the row runs in. A literal such as
// #FFFFFFFF is used where the row sets the theme or the colour itself, so that the same value
// holds in both runs. In the dialog title, implicitWidth less contentWidth is 48, which is 24 +
// 24: the side paddings count in the implicit width, the 300 of the background does not.
const std::vector<EstrelControlState> labelStates = {
    {"EnabledAtFullOpacity", "", "text: \"Name\"", {}, {{looks, "[1,{baseHigh},{accent}]"}}},
    {"DisabledFadesInItsForeground", "", "text: \"Name\"; enabled: false", {}, {{looks, "[0.2,{baseHigh},{accent}]"}}},
    {"DisabledWithTheApplication", "enabled: false", "text: \"Name\"", {}, {{looks, "[0.2,{baseHigh},{accent}]"}}},
    {"EnabledAgainRestoresFullOpacity",
     "",
     "text: \"Name\"; enabled: false",
     {"button.enabled = true"},
     {{"button.opacity", "1"}}},
    {"DarkThemeOnTheLabel", "", "text: \"Name\"; Estrel.theme: Estrel.Dark", {}, {{looks, "[1,#FFFFFFFF,{accent}]"}}},
    {"DarkThemeOnAnAncestorAtRunTime",
     "",
     "text: \"Name\"",
     {"app.Estrel.theme = Estrel.Dark"},
     {{looks, "[1,#FFFFFFFF,{accent}]"}}},
    {"LightThemeOnTheLabelAtRunTime",
     "",
     "text: \"Name\"",
     {"button.Estrel.theme = Estrel.Light"},
     {{"button.color", "#FF000000"}}},
    {"AccentOnTheLabelChangesOnlyTheLinkColour",
     "",
     "text: \"Name\"; Estrel.accent: Estrel.Red",
     {},
     {{looks, "[1,{baseHigh},#FFE51400]"}}},
    {"AccentOfTheApplicationAtRunTime",
     "",
     "text: \"Name\"",
     {"app.Estrel.accent = \"#FF112233\""},
     {{looks, "[1,{baseHigh},#FF112233]"}}},
    {"AssignedForegroundColoursTheText",
     "Estrel.foreground: \"#FF445566\"",
     "text: \"Name\"",
     {},
     {{"button.color", "#FF445566"}}},
    {"OwnColourStaysAndStillFades",
     "",
     "text: \"Name\"; color: \"#FF00FF00\"; enabled: false",
     {"app.Estrel.theme = Estrel.Dark"},
     {{looks, "[0.2,#FF00FF00,{accent}]"}}},
    {"ImplicitSizeIsTheText",
     "",
     "text: \"Name\"",
     {},
     {{"[button.implicitWidth > 0, button.implicitHeight > 0]", "[true,true]"},
      {"[button.background, button.implicitBackgroundWidth, button.implicitBackgroundHeight]", "[null,0,0]"},
      {"[button.padding, button.topPadding, button.bottomPadding]", "[0,0,0]"}}},
    {"DialogTitleWithPaddingsAndABackground",
     "",
     "text: \"Title\"; elide: Label.ElideRight; topPadding: 18; leftPadding: 24; rightPadding: 24; "
     "font.pixelSize: 20; background: Rectangle { implicitWidth: 300; implicitHeight: 60 }",
     {},
     {{"[button.implicitBackgroundWidth, button.implicitBackgroundHeight]", "[300,60]"},
      {"[button.background.width === button.width, button.background.height === button.height]", "[true,true]"},
      {"[button.background.x, button.background.y, button.background.z]", "[0,0,-1]"},
      {"[button.topPadding, button.leftPadding, button.rightPadding, button.bottomPadding]", "[18,24,24,0]"},
      {"[button.font.pixelSize, button.elide === Text.ElideRight]", "[20,true]"},
      {"button.implicitWidth - button.contentWidth", "48"},
      {looks, "[1,{baseHigh},{accent}]"}}},
    {"BackgroundFollowsAResize",
     "",
     "text: \"Title\"; background: Rectangle {}",
     {"button.width = 150", "button.height = 40"},
     {{"[button.background.width, button.background.height]", "[150,40]"}}},
    {"BackgroundGrowingIsSeen",
     "",
     "text: \"Title\"; background: Rectangle {}",
     {"button.background.implicitWidth = 80"},
     {{"button.implicitBackgroundWidth", "80"}}},
    {"HeaderCellReplacesOnlyTheColour",
     "",
     "text: \"Column\"; width: 100; height: 40; horizontalAlignment: Text.AlignHCenter; "
     "verticalAlignment: Text.AlignVCenter; color: \"#FF808080\"; enabled: false",
     {},
     {{looks, "[0.2,#FF808080,{accent}]"}, {"[button.width, button.height]", "[100,40]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "text: \"Name\"; enabled: false",
     {},
     {{looks, "[0.2,{baseHigh},{accent}]"}},
     {},
     "VelkSkiv.Controls"},
};

// The parameter is a pair, the row first and the theme second; the loading, stepping and comparing
// are inherited, so the body stays empty.
class EstrelLabelState : public EstrelControlStates,
                         public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// "Label" is the type that the row's declarations are put into. It has to match the table, since
// the rows use properties such as linkColor, elide and implicitBackgroundWidth.
TEST_P(EstrelLabelState, ShowsItsLook) { expectState("Label", std::get<0>(GetParam()), std::get<1>(GetParam())); }

// Each row becomes one test per theme, so a new row must hold in light and in dark. Row names end
// up in test names: they must be unique within the table and use letters, digits or underscores
// only, or gtest refuses the suite.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelLabelState, estrelInBothThemes(labelStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
