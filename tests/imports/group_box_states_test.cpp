// The Estrel GroupBox in each state an application brings it to: the top padding that only a title adds to,
// the frame below the title, the title's place, font, eliding and fading, the implicit size, in both themes;
// in each state every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_container_states.h"

namespace {

const char *const sizes = "[button.implicitWidth, button.implicitHeight]";
const char *const frame = "[button.background.y, button.background.width, button.background.height]";
const char *const contentPlace =
    "[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]";

const std::vector<EstrelControlState> groupBoxStates = {
    {"EmptyTitleAddsNothing",
     "",
     "width: 100; height: 80; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.topPadding, button.padding, button.spacing, button.implicitLabelWidth]", "[12,12,12,0]"},
      {"button.implicitLabelHeight > 0", "true"},
      {frame, "[0,100,80]"},
      {contentPlace, "[12,12,76,56]"},
      {sizes, "[74,54]"}}},
    {"TitleOfTwentyTakesItAndTheSpacing",
     "",
     "label: Item { implicitWidth: 40; implicitHeight: 20 }\n"
     "width: 100; height: 100; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"button.topPadding", "44"},
      {frame, "[32,100,68]"},
      {"button.contentItem.y - button.background.y", "12"},
      {contentPlace, "[12,44,76,44]"},
      {sizes, "[74,86]"}}},
    {"TitleShowsAboveTheFrame",
     "",
     "title: \"Options\"; width: 160; height: 100",
     {},
     {{"[button.label.text, button.label.x, button.label.y, button.label.width]", "[\"Options\",12,0,136]"},
      {"button.label.height === button.implicitLabelHeight", "true"},
      {"button.topPadding - button.implicitLabelHeight", "24"},
      {"button.background.y - button.implicitLabelHeight", "12"},
      {"button.background.y + button.background.height", "100"},
      {"[button.label.elide, button.label.verticalAlignment, button.label.truncated]", "[1,128,false]"},
      {"[button.label.color, button.label.opacity]", "[{foreground},1]"},
      {"[button.label.font.weight, button.label.font.pixelSize]", "[600,15]"}}},
    {"TitleWiderThanTheContentWidensTheBox",
     "",
     "label: Item { implicitWidth: 200; implicitHeight: 20 }; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[224,86]"}}},
    {"TitleTextWiderThanTheContentWidensTheBox",
     "",
     "title: \"A rather long title for a group\"; Rectangle { implicitWidth: 10; implicitHeight: 10 }",
     {},
     {{"button.implicitWidth - button.implicitLabelWidth", "24"}, {"button.implicitLabelWidth > 10", "true"}}},
    {"LongTitleInANarrowBoxIsElided",
     "",
     "width: 80; title: \"A rather long title for a group\"",
     {},
     {{"[button.label.width, button.label.truncated]", "[56,true]"}, {"button.label.contentWidth <= 56", "true"}}},
    {"DisabledFadesTheTitleOnly",
     "",
     "enabled: false; title: \"Options\"",
     {},
     {{"[button.label.opacity, button.label.color]", "[0.2,{foreground}]"},
      {"button.background.border.color", "{chromeDisabledLow}"}}},
    {"EnabledAgainShowsTheTitle",
     "",
     "enabled: false; title: \"Options\"",
     {"button.enabled = true"},
     {{"button.label.opacity", "1"}}},
    {"DisabledWithTheApplication", "enabled: false", "title: \"Options\"", {}, {{"button.label.opacity", "0.2"}}},
    {"RaisedBottomPaddingRaisesTheFrame",
     "",
     "label: Item { implicitWidth: 40; implicitHeight: 20 }\n"
     "width: 100; height: 100; bottomPadding: 16",
     {},
     {{"[button.topPadding, button.bottomPadding]", "[44,16]"},
      {frame, "[28,100,72]"},
      {"button.background.y + button.background.height", "100"}}},
    {"TitleGivenAtRunTime",
     "",
     "width: 100; height: 100",
     {"button.title = \"Options\""},
     {{"button.topPadding - button.implicitLabelHeight", "24"}, {"button.implicitLabelWidth > 0", "true"}}},
    {"TitleEmptiedAtRunTime",
     "",
     "width: 100; height: 100; title: \"Options\"",
     {"button.title = \"\""},
     {{"[button.topPadding, button.implicitLabelWidth]", "[12,0]"}, {frame, "[0,100,100]"}}},
    {"SpacingChangedAtRunTime",
     "",
     "label: Item { implicitWidth: 40; implicitHeight: 20 }\n"
     "width: 100; height: 100",
     {"button.spacing = 4"},
     {{"button.topPadding", "36"}, {frame, "[24,100,76]"}}},
    {"PaddingChangedAtRunTime",
     "",
     "label: Item { implicitWidth: 40; implicitHeight: 20 }\n"
     "width: 100; height: 100",
     {"button.padding = 4"},
     {{"[button.topPadding, button.leftPadding]", "[36,4]"}, {frame, "[32,100,68]"}}},
    {"LabelWithoutANumberAddsNothing",
     "",
     "label: Item { implicitWidth: NaN; implicitHeight: NaN }; Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{"[button.implicitLabelWidth, button.implicitLabelHeight, button.topPadding]", "[0,0,12]"}, {sizes, "[74,54]"}}},
    {"FrameAndTitleColours",
     "",
     "title: \"Options\"",
     {},
     {{"[button.background.color, button.background.border.color, button.background.border.width]",
       "[#00000000,{chromeDisabledLow},1]"},
      {"button.label.color", "{foreground}"}}},
    {"DarkThemeGivenAtRunTime",
     "",
     "title: \"Options\"",
     {"app.Estrel.theme = Estrel.Dark"},
     {{"[button.label.color, button.background.border.color]", "[#FFFFFFFF,#FF858585]"}}},
    {"ForegroundOfTheApplication",
     "Estrel.foreground: \"#FF112233\"",
     "title: \"Options\"",
     {},
     {{"button.label.color", "#FF112233"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "label: Item { implicitWidth: 40; implicitHeight: 20 }\n"
     "Rectangle { implicitWidth: 50; implicitHeight: 30 }",
     {},
     {{sizes, "[74,86]"}},
     {},
     "VelkSkiv.Controls"},
};

class EstrelGroupBoxState : public EstrelContainerStates
{};

TEST_P(EstrelGroupBoxState, ShowsItsLook) { expectContainer("GroupBox"); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelGroupBoxState, estrelInBothThemes(groupBoxStates),
                         estrelThemedName<EstrelControlState>);

// A label that goes while the application runs takes the title's room with it.
TEST_F(EstrelContainerApplication, GroupBoxWithoutItsLabelKeepsSoundSizes)
{
    expectState("GroupBox",
                {"LabelDestroyed", "", "title: \"Options\"; Rectangle { implicitWidth: 50; implicitHeight: 30 }"},
                EstrelTheme::Light, [&] {
                    destroy("button.label");
                    EXPECT_EQ(eval("[button.label, button.implicitLabelWidth, button.topPadding]"), "[null,0,12]");
                    EXPECT_EQ(eval(sizes), "[74,54]");
                });
}

} // namespace
