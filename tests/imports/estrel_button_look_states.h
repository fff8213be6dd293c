/*
 * Builds the rows of expected looks that several button documents have in common and merges them
 * into each document's own state table. A row pairs an application source and a list of steps with
 * the look that must result, so a row is pure data until a fixture such as EstrelButtonStates
 * loads the source, takes the steps in order and compares. The shared rows carry no size or
 * paddings, because these differ between documents; the merging template takes them from a
 * prototype that the caller passes. A change to a shared row therefore changes what is expected of
 * every document whose table is built here.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "estrel_button_states.h"

// The palette colours the Button and the RoundButton show, the accent and the foreground at full and at 0.2
// opacity.
namespace estrel_button_colours {
// The values are ARGB, and the fixture compares them as printed text, alpha included: lightLow
// must read "#33000000". Alpha 0x33 is 51/255, or 0.2, and 0x66 is 102/255, or 0.4.
inline constexpr std::uint32_t lightLow = 0x33000000, lightMediumLow = 0x66000000;
inline constexpr std::uint32_t darkLow = 0x33FFFFFF, darkMediumLow = 0x66FFFFFF;
inline constexpr std::uint32_t accent = 0xFF3E65FF, crimson = 0xFFA20025;
// lightFaded has the same value as lightLow but another role: it is the ink of a disabled button's
// icon and text, while lightLow fills a background.
inline constexpr std::uint32_t lightInk = 0xFF000000, lightFaded = 0x33000000;
inline constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFaded = 0x33FFFFFF;

// The border's colour is given even where the border is hidden, since expectLook compares the
// colour whatever the visibility.
inline constexpr EstrelButtonLook idle = {true, lightLow, false, lightMediumLow, lightInk, lightInk};
inline constexpr EstrelButtonLook hovered = {true, lightLow, true, lightMediumLow, lightInk, lightInk};
} // namespace estrel_button_colours

// A state that the Button and the RoundButton show alike (their fill, hover border, icon and text), with
// icon and text and at the document's own paddings; `also` are further expressions and their printed values.
struct EstrelButtonLookState
{
    const char *name;
    // An empty {} keeps the defaults, so the style module is imported directly; {"", "flat: true"}
    // adds a line to the button only.
    EstrelApplicationSource source;
    // Taken in order through act(), where text that matches no pointer, key or clock step runs as
    // script, as "app.enabled = false" does. A press also hovers the button unless hoverEnabled is
    // false, and a release leaves the pointer there, so rows that expect no hover border after a
    // click end with "unhover".
    std::vector<const char *> steps;
    EstrelButtonLook look; // the part is the hover border
    std::vector<std::pair<const char *, const char *>> also = {};
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid, and calling this during the initialisation of another file's statics is fine.
inline const std::vector<EstrelButtonLookState> &estrelButtonLookStates()
{
    using namespace estrel_button_colours;
    // The rows pin down which condition wins. Down beats checked and highlighted: in
    // DownWhileChecked the first click checks the button, and the second press gives
    // lightMediumLow, not the accent. Disabling drops the accent back to lightLow and hides the
    // hover border, but a button that is down keeps lightMediumLow. A flat button shows its
    // background only when down, checked or highlighted, and FlatDisabledWhileChecked still shows
    // it, with the lightLow fill.
    static const std::vector<EstrelButtonLookState> states = {
        {"Idle",
         {},
         {},
         idle,
         {{"button.useSystemFocusVisuals", "true"},
          {"button.contentItem.icon === button.icon", "true"},
          {"button.background.children[0].border.width", "2"}}},
        {"Hovered", {}, {"hover"}, hovered},
        {"Down",
         {"", "hoverEnabled: false"},
         {"press"},
         {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk},
         {{"[button.down, button.hovered]", "[true,false]"}}},
        {"DownAndHovered", {}, {"press"}, {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk}},
        {"DownWhileChecked",
         {"", "checkable: true"},
         {"press", "release", "press"},
         {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk},
         {{"[button.checked, button.down]", "[true,true]"}}},
        {"DownWhileHighlighted",
         {"", "highlighted: true; hoverEnabled: false"},
         {"press"},
         {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk}},
        {"CheckedByAClick",
         {"", "checkable: true"},
         {"press", "release", "unhover"},
         {true, accent, false, lightMediumLow, lightInk, lightInk},
         {{"[button.checked, button.down]", "[true,false]"}}},
        {"CheckedAndHovered",
         {"", "checkable: true"},
         {"press", "release"},
         {true, accent, true, lightMediumLow, lightInk, lightInk}},
        {"Highlighted", {"", "highlighted: true"}, {}, {true, accent, false, lightMediumLow, lightInk, lightInk}},
        {"HighlightedAndHovered",
         {"", "highlighted: true"},
         {"hover"},
         {true, accent, true, lightMediumLow, lightInk, lightInk}},
        {"DisabledHighlightedUnderThePointer",
         {"", "highlighted: true; enabled: false"},
         {"hover"},
         {true, lightLow, false, lightMediumLow, lightFaded, lightFaded},
         {{"button.hovered", "false"}}},
        {"DisabledByTheApplicationWhileChecked",
         {"", "checkable: true"},
         {"press", "release", "app.enabled = false"},
         {true, lightLow, false, lightMediumLow, lightFaded, lightFaded},
         {{"[button.checked, button.enabled, button.hovered]", "[true,false,false]"}}},
        {"DisabledAndDown",
         {"", "down: true; enabled: false"},
         {},
         {true, lightMediumLow, false, lightMediumLow, lightFaded, lightFaded}},
        {"Flat", {"", "flat: true"}, {}, {false, lightLow, false, lightMediumLow, lightInk, lightInk}},
        {"FlatHovered",
         {"", "flat: true"},
         {"hover"},
         {false, lightLow, false, lightMediumLow, lightInk, lightInk},
         {{"button.hovered", "true"}}},
        {"FlatDown",
         {"", "flat: true; hoverEnabled: false"},
         {"press"},
         {true, lightMediumLow, false, lightMediumLow, lightInk, lightInk}},
        {"FlatDownAndHovered",
         {"", "flat: true"},
         {"press"},
         {true, lightMediumLow, true, lightMediumLow, lightInk, lightInk}},
        {"FlatChecked",
         {"", "flat: true; checkable: true"},
         {"press", "release", "unhover"},
         {true, accent, false, lightMediumLow, lightInk, lightInk}},
        {"FlatHighlightedAndHovered",
         {"", "flat: true; highlighted: true"},
         {"hover"},
         {true, accent, true, lightMediumLow, lightInk, lightInk}},
        {"FlatDisabled",
         {"", "flat: true; enabled: false"},
         {"hover"},
         {false, lightLow, false, lightMediumLow, lightFaded, lightFaded}},
        {"FlatDisabledWhileChecked",
         {"", "flat: true; checkable: true"},
         {"press", "release", "app.enabled = false"},
         {true, lightLow, false, lightMediumLow, lightFaded, lightFaded}},
        {"FlatDisabledAndDown",
         {"", "flat: true; down: true; enabled: false"},
         {},
         {true, lightMediumLow, false, lightMediumLow, lightFaded, lightFaded}},
        {"DarkThemeOnTheApplication",
         {"Estrel.theme: Estrel.Dark"},
         {"hover"},
         {true, darkLow, true, darkMediumLow, darkInk, darkInk}},
        {"DarkThemeDisabled",
         {"Estrel.theme: Estrel.Dark", "enabled: false"},
         {},
         {true, darkLow, false, darkMediumLow, darkFaded, darkFaded}},
        {"DarkThemeChecked",
         {"Estrel.theme: Estrel.Dark", "checkable: true"},
         {"press", "release", "unhover"},
         {true, accent, false, darkMediumLow, darkInk, darkInk}},
        {"AccentOfTheApplication",
         {"Estrel.accent: \"Crimson\"", "highlighted: true"},
         {},
         {true, crimson, false, lightMediumLow, lightInk, lightInk}},
        {"Mirrored",
         {"", "LayoutMirroring.enabled: true"},
         {},
         idle,
         {{"[button.mirrored, button.contentItem.mirrored]", "[true,true]"}}},
        {"ContentItemDisabledAlone",
         {},
         {"button.contentItem.enabled = false"},
         {true, lightLow, false, lightMediumLow, lightInk, lightFaded},
         {{"button.enabled", "true"}}},
        {"BackgroundDisabledAloneUnderThePointer",
         {},
         {"hover", "button.background.enabled = false"},
         idle,
         {{"[button.enabled, button.hovered]", "[true,true]"}}},
        {"ThroughTheControlSetWithTheStyleSelected", {"", "", "VelkSkiv.Controls"}, {"hover"}, hovered},
    };
    return states;
}

// A document's state table: the shared states, each as `shown` (the document's size with icon and text, its
// paddings and the like) with the state's source, steps, look and expressions; then the document's own states.
template <class State>
std::vector<State> estrelButtonStateTable(const State &shown, std::initializer_list<State> own)
{
    std::vector<State> states;
    for (const EstrelButtonLookState &shared : estrelButtonLookStates()) {
        // Starting from a copy of the prototype carries over the members that a shared row lacks,
        // such as size and paddings.
        State state = shown;
        state.name = shared.name;
        state.source = shared.source;
        state.steps = shared.steps;
        state.look = shared.look;
        // This replaces the prototype's expressions rather than adding to them, so anything put in
        // shown.also is lost.
        state.also = shared.also;
        states.push_back(std::move(state));
    }
    // The document's own rows are copied as they stand, without the prototype, so each must give
    // its own size and paddings. An empty list leaves just the shared states.
    states.insert(states.end(), own);
    return states;
}
