// The Estrel ProgressBar in each state an application brings it to: what its painted bar is told (progress,
// indeterminate, scale, colour) and shows, the track's place and look, the implicit size, in both themes; and
// in each state every binding of the document evaluated natively and by the interpreter alike.

#include <ostream>
#include <string>
#include <vector>

#include "estrel_control_states.h"

namespace {

const std::vector<EstrelControlState> progressBarStates = {
    {"DeterminateFillsItsPosition",
     "",
     "width: 200; height: 30; to: 200; value: 50",
     {},
     {{"[button.contentItem.progress, button.contentItem.indeterminate, button.contentItem.filledWidth]",
       "[0.25,false,50]"},
      {"[button.contentItem.color, button.contentItem.scale]", "[{accent},1]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[0,0,200,30]"},
      {"[button.background.visible, button.background.color, button.background.scale]", "[true,{baseLow},1]"},
      {"[button.background.x, button.background.y, button.background.width, button.background.height]",
       "[0,10,200,10]"},
      {"[button.background.implicitWidth, button.background.implicitHeight]", "[100,10]"},
      {"[button.padding, button.leftInset, button.topInset]", "[0,0,0]"}}},
    {"HandsThePositionNotTheValue",
     "",
     "width: 200; height: 30; from: 100; to: 300; value: 150",
     {},
     {{"[button.value, button.position, button.contentItem.progress]", "[150,0.25,0.25]"}}},
    {"ValueChangedAtRunTime",
     "",
     "width: 200; height: 30",
     {"button.value = 0.75"},
     {{"[button.contentItem.progress, button.contentItem.filledWidth]", "[0.75,150]"}}},
    {"ValueBeyondTheRangeFillsTheWholeBar",
     "",
     "width: 200; height: 30",
     {"button.value = 7"},
     {{"[button.value, button.contentItem.progress, button.contentItem.filledWidth]", "[1,1,200]"}}},
    {"MirroredTurnsTheBarButNotTheTrack",
     "",
     "width: 200; height: 30; value: 0.25; LayoutMirroring.enabled: true",
     {},
     {{"[button.mirrored, button.contentItem.scale, button.background.scale]", "[true,-1,1]"},
      {"[button.contentItem.progress, button.visualPosition]", "[0.25,0.75]"}}},
    {"MirroredByTheApplication",
     "LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true",
     "width: 200; height: 30",
     {},
     {{"[button.contentItem.scale, button.background.scale]", "[-1,1]"}}},
    {"MirroringTurnedOffAtRunTime",
     "",
     "width: 200; height: 30; LayoutMirroring.enabled: true",
     {"button.LayoutMirroring.enabled = false"},
     {{"button.contentItem.scale", "1"}}},
    {"IndeterminateHidesTheTrackAndSweeps",
     "",
     "width: 200; height: 30; value: 0.5",
     {"button.indeterminate = true", "advance 500"},
     {{"[button.background.visible, button.contentItem.indeterminate]", "[false,true]"},
      {"[button.contentItem.phase, button.contentItem.filledWidth]", "[0.25,0]"},
      {"button.contentItem.progress", "0.5"}}},
    {"HiddenIndeterminateTellsTheBarFalse",
     "",
     "width: 200; height: 30; indeterminate: true; visible: false",
     {"advance 500"},
     {{"[button.contentItem.indeterminate, button.background.visible]", "[false,false]"},
      {"button.contentItem.phase", "0"}}},
    {"ShownAgainTellsTheBarTrue",
     "",
     "width: 200; height: 30; indeterminate: true",
     {"button.visible = false", "advance 200", "button.visible = true", "advance 1000"},
     {{"button.contentItem.indeterminate", "true"}, {"button.contentItem.phase", "0.5"}}},
    {"HiddenWithTheApplicationTellsTheBarFalse",
     "",
     "width: 200; height: 30; indeterminate: true",
     {"advance 300", "app.visible = false", "advance 300"},
     {{"[button.visible, button.contentItem.indeterminate, button.contentItem.phase]", "[false,false,0]"}}},
    {"TurnedDeterminateShowsTheTrackAgain",
     "",
     "width: 200; height: 30; value: 0.5; indeterminate: true",
     {"advance 300", "button.indeterminate = false"},
     {{"[button.background.visible, button.contentItem.indeterminate]", "[true,false]"},
      {"[button.contentItem.phase, button.contentItem.filledWidth]", "[0,100]"}}},
    {"TrackCentredInABarOfTen", "", "width: 200; height: 10", {}, {{"button.background.y", "0"}}},
    {"TrackReachesBeyondABarOfSix",
     "",
     "width: 200; height: 6",
     {},
     {{"[button.background.y, button.background.height]", "[-2,10]"}}},
    {"TrackPlaceIsNotRounded", "", "width: 200; height: 15", {}, {{"button.background.y", "2.5"}}},
    {"TrackFollowsAResize",
     "",
     "width: 200; height: 30",
     {"button.height = 50", "button.width = 120"},
     {{"[button.background.y, button.background.width, button.contentItem.width]", "[20,120,120]"}}},
    {"ImplicitSize",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[100,10,100,10]"},
      {"[button.contentItem.implicitWidth, button.contentItem.implicitHeight]", "[100,10]"},
      {"[button.background.y, button.contentItem.height]", "[0,10]"}}},
    {"ImplicitSizeWithPaddings", "", "padding: 4", {}, {{"[button.implicitWidth, button.implicitHeight]", "[108,18]"}}},
    {"ImplicitSizeWithInsets",
     "",
     "leftInset: 3; rightInset: 2; topInset: 5",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[105,15]"}}},
    {"ImplicitSizeOfAWiderBar",
     "",
     "",
     {"button.contentItem.implicitWidth = 150"},
     {{"[button.implicitWidth, button.implicitContentWidth]", "[150,150]"}}},
    {"AccentOfTheApplication",
     "Estrel.accent: Estrel.Red",
     "width: 200; height: 30",
     {},
     {{"[button.contentItem.color, button.background.color]", "[#FFE51400,{baseLow}]"}}},
    {"AccentOfTheControl",
     "",
     "width: 200; height: 30; Estrel.accent: \"#FF112233\"",
     {},
     {{"button.contentItem.color", "#FF112233"}}},
    {"DarkThemeGivenAtRunTime",
     "",
     "width: 200; height: 30",
     {"app.Estrel.theme = Estrel.Dark"},
     {{"[button.background.color, button.contentItem.color]", "[#33FFFFFF,{accent}]"}}},
    {"LightThemeOnTheControl",
     "",
     "width: 200; height: 30; Estrel.theme: Estrel.Light",
     {},
     {{"button.background.color", "#33000000"}}},
    {"DisabledLooksAlike",
     "",
     "width: 200; height: 30; value: 0.5; enabled: false",
     {},
     {{"[button.contentItem.color, button.background.color, button.contentItem.progress]",
       "[{accent},{baseLow},0.5]"}}},
    {"ValueThatIsNoNumberIsRefused",
     "",
     "width: 200; height: 30; value: 0.5",
     {"button.value = NaN"},
     {{"button.contentItem.progress", "0.5"}},
     {"{url}:8:5: value: NaN is not a number; it stays 0.5"}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "width: 200; height: 30; value: 0.5",
     {},
     {{"button.contentItem.filledWidth", "100"}},
     {},
     "VelkSkiv.Controls"},
};

class EstrelProgressBarState : public EstrelControlStates,
                               public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelProgressBarState, ShowsItsLook)
{
    expectState("ProgressBar", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelProgressBarState, estrelInBothThemes(progressBarStates),
                         estrelThemedName<EstrelControlState>);

// The filled part runs from the bar's left edge in its own coordinates; its scale of -1 turns it about its
// centre, so that a mirrored bar fills from the control's right end.
struct FillCase
{
    const char *name;
    bool mirrored;
    double start, end; // of the filled part, in the control's coordinates
};

void PrintTo(const FillCase &c, std::ostream *out) { *out << c.name; }

class EstrelProgressBarFill : public EstrelControlStates, public testing::WithParamInterface<FillCase>
{};

TEST_P(EstrelProgressBarFill, FillsFromTheLeadingEnd)
{
    const FillCase &c = GetParam();
    const std::string lines =
        std::string("width: 200; height: 30; value: 0.25; LayoutMirroring.enabled: ") + (c.mirrored ? "true" : "false");
    expectState("ProgressBar", {c.name, "", lines.c_str()}, EstrelTheme::Light, [&] {
        const VelSkivItem *bar = control()->contentItem();
        ASSERT_NE(bar, nullptr);
        const double filled = bar->property("filledWidth").toDouble();
        EXPECT_EQ(bar->mapToItem(control(), {0, 0}).x, c.start);
        EXPECT_EQ(bar->mapToItem(control(), {filled, 0}).x, c.end);
    });
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelProgressBarFill,
                         testing::Values(FillCase{"LeftToRight", false, 0, 50}, FillCase{"Mirrored", true, 200, 150}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
