/*
 * Supplies the fixture, the property expressions and the table of expected values for testing the
 * groove of a slider or range slider. A row builds an application from its lines, applies its
 * steps and then compares the printed value of its expressions with the expected strings, in which
 * names in braces stand for colours of the row's theme. The expressions reach the control through
 * the id `button` and its parts by child index, so they depend on the background holding the track
 * first and the fill second.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "estrel_control_states.h"

// An application of 400 x 400 around one slider or range slider, run in both themes. The control has its
// implicit size unless its lines set another: 200 x 36 (36 x 200 vertical) with paddings of 6, so that an
// 8-unit handle's centre travels over 180, from 10 to 190 along it.
class EstrelSliderStates : public EstrelControlStates,
                           public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{
protected:
    // Replaces the inherited list as a whole, before a test body runs. The 400 x 400 window leaves
    // room for the 300-wide row as well as for the 200-high vertical ones.
    EstrelSliderStates() { applicationLines = {"width: 400; height: 400", "Estrel.theme: {theme}"}; }
};

// The parts' expressions: the background and, in it, the track and the fill.
inline constexpr char estrelBackground[] = "[button.background.x, button.background.y, button.background.width, "
                                           "button.background.height, button.background.scale]";
// Positions are relative to the background, not to the control. In the vertical rows the track's x
// of 8 inside a background at 9 puts it at 17 in the control, which centres its 2 units in the 36.
// The index is only meaningful while the background has its two children in this order;
// ImplicitSizeHorizontal checks their number.
inline constexpr char estrelTrack[] = "[button.background.children[0].x, button.background.children[0].y, "
                                      "button.background.children[0].width, button.background.children[0].height]";
// Like the track's, these coordinates do not show the background's scale of -1 when mirrored;
// estrelBackground has to be read for that.
inline constexpr char estrelFill[] = "[button.background.children[1].x, button.background.children[1].y, "
                                     "button.background.children[1].width, button.background.children[1].height]";
// Hovering changes this colour but leaves the fill's at the accent, so the hover rows tell the two
// apart; disabled, both take the same colour.
inline constexpr char estrelTrackColour[] = "button.background.children[0].color";
inline constexpr char estrelFillColour[] = "button.background.children[1].color";

// What the two documents' grooves show alike: the implicit size, the background in the padding, turned when
// mirrored, the track along it, and the track's and the fill's colours.
inline const std::vector<EstrelControlState> &estrelSliderGrooveStates()
{
    // A row lists name, application lines, control lines, steps and expected values, then
    // optionally warnings and the import; the last row gives empty warnings just to reach the
    // import. The geometry follows from the paddings: at 200 x 36 the background is 200 - 12 = 188
    // wide at y 6 + (24 - 18) / 2 = 9, and at 300 x 60 its y is 6 + (48 - 18) / 2 = 21. Insets add
    // to the implicit background: 200 + 10 = 210 wide and 18 + 30 = 48 high.
    static const std::vector<EstrelControlState> states = {
        {"ImplicitSizeHorizontal",
         "",
         "",
         {},
         {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[200,36,200,36]"},
          {"[button.topPadding, button.leftPadding, button.rightPadding, button.bottomPadding]", "[6,6,6,6]"},
          {"[button.implicitBackgroundWidth, button.implicitBackgroundHeight]", "[200,18]"},
          {"[button.horizontal, button.vertical, button.mirrored]", "[true,false,false]"},
          {estrelBackground, "[6,9,188,18,1]"},
          {estrelTrack, "[0,8,188,2]"},
          {"button.background.children.length", "2"}}},
        {"ImplicitSizeVertical",
         "",
         "orientation: Velk.Vertical",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[36,200]"},
          {"[button.horizontal, button.vertical]", "[false,true]"},
          {estrelBackground, "[9,6,18,188,1]"},
          {estrelTrack, "[8,0,2,188]"}}},
        {"TurnedVerticalAtRunTime",
         "",
         "",
         {"button.orientation = Velk.Vertical"},
         {{"[button.implicitWidth, button.implicitHeight]", "[36,200]"}, {estrelTrack, "[8,0,2,188]"}}},
        {"LargerPaddingsGrowPastTheBackground",
         "",
         "padding: 20",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[200,64]"}, {estrelBackground, "[20,23,160,18,1]"}}},
        {"InsetsWidenTheImplicitSize",
         "",
         "leftInset: 10; bottomInset: 30",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[210,48]"}}},
        {"WiderThanImplicitTheBackgroundSpansTheAvailableWidth",
         "",
         "width: 300; height: 60",
         {},
         {{estrelBackground, "[6,21,288,18,1]"}, {estrelTrack, "[0,8,288,2]"}}},
        {"MirroredTurnsTheBackground",
         "",
         "LayoutMirroring.enabled: true",
         {},
         {{"button.mirrored", "true"}, {estrelBackground, "[6,9,188,18,-1]"}}},
        {"MirroredByTheApplication",
         "LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true",
         "",
         {},
         {{estrelBackground, "[6,9,188,18,-1]"}}},
        {"MirroredVerticalKeepsTheScale",
         "",
         "LayoutMirroring.enabled: true; orientation: Velk.Vertical",
         {},
         {{estrelBackground, "[9,6,18,188,1]"}}},
        {"MirroringTurnedOnAtRunTime",
         "",
         "",
         {"button.LayoutMirroring.enabled = true"},
         {{estrelBackground, "[6,9,188,18,-1]"}}},
        {"AtRest",
         "",
         "",
         {},
         {{estrelTrackColour, "{baseMediumLow}"},
          {estrelFillColour, "{accent}"},
          {"[button.hovered, button.enabled]", "[false,true]"}}},
        {"HoveredTheTrackDarkens",
         "",
         "",
         {"hover"},
         {{estrelTrackColour, "{baseMedium}"}, {estrelFillColour, "{accent}"}, {"button.hovered", "true"}}},
        {"UnhoveredAgain",
         "",
         "",
         {"hover", "unhover"},
         {{estrelTrackColour, "{baseMediumLow}"}, {"button.hovered", "false"}}},
        {"TrackDisabledAloneShowsNoHover",
         "",
         "",
         {"hover", "button.background.children[0].enabled = false"},
         {{estrelTrackColour, "{baseMediumLow}"}, {"[button.hovered, button.enabled]", "[true,true]"}}},
        {"Disabled",
         "",
         "enabled: false",
         {},
         {{estrelTrackColour, "{chromeDisabledHigh}"}, {estrelFillColour, "{chromeDisabledHigh}"}}},
        {"DisabledByTheApplicationWhileHovered",
         "",
         "",
         {"hover", "app.enabled = false"},
         {{estrelTrackColour, "{chromeDisabledHigh}"},
          {estrelFillColour, "{chromeDisabledHigh}"},
          {"button.hovered", "false"}}},
        {"AccentOfTheApplicationFillsTheGroove",
         "Estrel.accent: Estrel.Red",
         "",
         {},
         {{estrelFillColour, "#FFE51400"}, {estrelTrackColour, "{baseMediumLow}"}}},
        {"ThroughTheControlSetWithTheStyleSelected",
         "",
         "",
         {"hover"},
         {{estrelTrackColour, "{baseMedium}"}, {estrelBackground, "[6,9,188,18,1]"}},
         {},
         "VelkSkiv.Controls"},
    };
    // The table is built on the first call and lives until the program ends, so the reference can
    // be kept, and can be asked for while test suites are still being registered.
    return states;
}
