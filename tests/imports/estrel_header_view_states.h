#pragma once

#include <vector>

#include "estrel_control_states.h"

// The states that the Estrel horizontal and vertical header views show alike, synchronised to table: the role
// that `textRole` names, and the look in the theme's colours, disabled, after a theme change, with colours set
// on the header and through the control set with the style selected. texts reads the first three cells' labels,
// which show headerValues from the table's own header values; looks reads the first cell's colour and its
// label's colour, opacity and link colour.
inline std::vector<EstrelControlState> estrelCommonHeaderViewStates(const char *table, const char *texts,
                                                                    const char *looks, const char *headerValues)
{
    return {
        {"TextRoleNamesTheRoleShown",
         table,
         "syncView: table; textRole: \"toolTip\"",
         {},
         {{texts, "[\"\",\"\",\"\"]"}}},
        {"TextRoleBackToDisplay",
         table,
         "syncView: table; textRole: \"toolTip\"",
         {"button.textRole = \"display\""},
         {{texts, headerValues}}},
        {"EnabledInTheThemesColours",
         table,
         "syncView: table",
         {},
         {{looks, "[{background},{foreground},1,{accent}]"}}},
        // The document replaces the Label's colour with a faded foreground; the Label's own fade stays.
        {"DisabledFadesTheTextTwiceOverTheSameBackground",
         table,
         "syncView: table; enabled: false",
         {},
         {{looks, "[{background},{baseLow},0.2,{accent}]"}}},
        {"ThemeChangedAtRunTime",
         table,
         "syncView: table",
         {"app.Estrel.theme = Estrel.Dark"},
         {{looks, "[#FF000000,#FFFFFFFF,1,{accent}]"}}},
        {"AssignedColoursOnTheHeader",
         table,
         "syncView: table; Estrel.foreground: \"#FF112233\"; Estrel.background: \"#FF445566\"; "
         "Estrel.accent: \"#FF778899\"",
         {},
         {{looks, "[#FF445566,#FF112233,1,#FF778899]"}}},
        {"ThroughTheControlSetWithTheStyleSelected",
         table,
         "syncView: table",
         {},
         {{texts, headerValues}, {looks, "[{background},{foreground},1,{accent}]"}},
         {},
         "VelkSkiv.Controls"},
    };
}
