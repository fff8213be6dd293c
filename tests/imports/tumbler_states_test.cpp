// The Estrel Tumbler in each state its template reaches, spun through the simulated pointer and settled by
// the clock: the entries shown along the path (their places, sizes, texts and opacities), the path and the
// delegate height, the template's current index, wrapping and movement, and every binding (the delegates'
// too) evaluated natively and by the interpreter alike, in the light and the dark theme.

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/path_view.h>
#include <velk/testing/binding_probe.h>

#include "estrel_control_states.h"

namespace {

// A state and its entries on the path, top to bottom: "INDEX:TEXT@Y:OPACITY", TEXT as the runner prints it.
// Every item is as wide as the tumbler (60) and as high as the delegate height (`itemHeight`).
struct TumblerState
{
    // Nested rather than inherited, so each row needs its own inner braces. Trailing members may
    // be left out, as in rows that give no expectations or no steps.
    EstrelControlState state;
    // Compared as exact text, so numbers must be written as the engine prints them,
    // 0.19999999999999996 and not 0.2. An empty list means that no entry may be on the path.
    std::vector<std::string> entries;
    // The control's height divided by the visible count: 200 / 5 = 40, 200 / 4 = 50, 200 / 3 =
    // 66.66666666666667.
    double itemHeight = 40;
};

// Reaches into the nested state, because TumblerState has no name of its own. It sits in the
// type's namespace, where a template can find it by argument-dependent lookup.
const char *estrelStateName(const TumblerState &tumbler) { return tumbler.state.name; }

// Keeps failure output to the row's name instead of a dump of the struct, and must stay in the
// same namespace as the type.
void PrintTo(const TumblerState &tumbler, std::ostream *out) { *out << tumbler.state.name; }

// The template's state, the delegate height and the path's two ends.
constexpr const char *tumblerState = "[button.count, button.currentIndex, button.wrap, button.moving]";
// The path is a vertical line at x 30, half the width of 60, reaching half a delegate past each
// edge: with height 40 it runs from -20 to 220, with 50 from -25 to 225. Items are centred on it,
// so one at the start has its top at -40.
constexpr const char *pathEnds = "[button.contentItem.delegateHeight, button.contentItem.path.startX, "
                                 "button.contentItem.path.startY, button.contentItem.path.pathElements[0].x, "
                                 "button.contentItem.path.pathElements[0].y]";

// Ten entries exceed the five visible, so `wrap` is true without being set; the rows with three
// entries expect false.
constexpr const char *tenEntries = "model: 10";
// One away from the current entry with five visible: 1 - 1 / 2.5; two away 1 - 2 / 2.5, three away below 0.
constexpr const char *oneAway = "0.6", *twoAway = "0.19999999999999996", *threeAway = "-0.19999999999999996";

// The current entry sits in the middle, at (200 - 40) / 2 = 80. A drag of 30 down leaves entry 9 a
// quarter entry above that, at 80 - 10 = 70 with opacity 1 - 0.25 / 2.5 = 0.9, and entry 0 at 110
// with 0.7. A drag of 90 up is 2.25 entries and settles on 2. Opacities below 0 at the path's ends
// are expected as they are, not clamped. Refused values leave the property unchanged, with one
// message for each attempt.
const std::vector<TumblerState> tumblerStates = {
    {{"TenEntriesTheFirstCurrent",
      "",
      tenEntries,
      {},
      {{tumblerState, "[10,0,true,false]"},
       {pathEnds, "[40,30,-20,30,220]"},
       {"[button.implicitWidth, button.implicitHeight, button.visibleItemCount]", "[60,200,5]"},
       {"[button.currentItem.text, button.currentItem.color]", "[\"0\",{foreground}]"},
       {"button.currentItem.Tumbler.tumbler === button", "true"}}},
     {std::string("7:\"7\"@-40:") + threeAway, std::string("8:\"8\"@0:") + twoAway,
      std::string("9:\"9\"@40:") + oneAway, "0:\"0\"@80:1", std::string("1:\"1\"@120:") + oneAway,
      std::string("2:\"2\"@160:") + twoAway, std::string("3:\"3\"@200:") + threeAway}},
    {{"CurrentIndexInTheDocument", "", "model: 10; currentIndex: 5", {}, {{tumblerState, "[10,5,true,false]"}}},
     {std::string("2:\"2\"@-40:") + threeAway, std::string("3:\"3\"@0:") + twoAway,
      std::string("4:\"4\"@40:") + oneAway, "5:\"5\"@80:1", std::string("6:\"6\"@120:") + oneAway,
      std::string("7:\"7\"@160:") + twoAway, std::string("8:\"8\"@200:") + threeAway}},
    {{"CurrentIndexSetByScript", "", tenEntries, {"button.currentIndex = 9"}, {{tumblerState, "[10,9,true,false]"}}},
     {std::string("6:\"6\"@-40:") + threeAway, std::string("7:\"7\"@0:") + twoAway,
      std::string("8:\"8\"@40:") + oneAway, "9:\"9\"@80:1", std::string("0:\"0\"@120:") + oneAway,
      std::string("1:\"1\"@160:") + twoAway, std::string("2:\"2\"@200:") + threeAway}},
    // 30 down of 40 to an entry: the position is 0.75 entries before the first, nearest the last entry.
    {{"DraggedDownMovesWithThePointer",
      "",
      tenEntries,
      {"pointer 30,100", "press", "pointer 30,130"},
      {{tumblerState, "[10,9,true,true]"}, {"button.currentItem.Tumbler.displacement", "0.25"}}},
     {"7:\"7\"@-10:0.09999999999999998", "8:\"8\"@30:0.5", "9:\"9\"@70:0.9", "0:\"0\"@110:0.7",
      "1:\"1\"@150:0.30000000000000004", "2:\"2\"@190:-0.10000000000000009"}},
    {{"DragReleasedStillSettling",
      "",
      tenEntries,
      {"pointer 30,100", "press", "pointer 30,130", "release", "advance 100"},
      {{"[button.currentIndex, button.moving]", "[9,true]"}}},
     // Three quarters of the way, eased out: 0.0625 entries past the last.
     {"7:\"7\"@-2.5:0.17500000000000004", "8:\"8\"@37.5:0.575", "9:\"9\"@77.5:0.975", "0:\"0\"@117.5:0.625",
      "1:\"1\"@157.5:0.22499999999999998", "2:\"2\"@197.5:-0.17500000000000004"}},
    {{"DragReleasedSettlesOnTheNearestEntry",
      "",
      tenEntries,
      {"pointer 30,100", "press", "pointer 30,130", "release", "advance 250"},
      {{tumblerState, "[10,9,true,false]"}, {"button.currentItem.Tumbler.displacement", "0"}}},
     {std::string("6:\"6\"@-40:") + threeAway, std::string("7:\"7\"@0:") + twoAway,
      std::string("8:\"8\"@40:") + oneAway, "9:\"9\"@80:1", std::string("0:\"0\"@120:") + oneAway,
      std::string("1:\"1\"@160:") + twoAway, std::string("2:\"2\"@200:") + threeAway}},
    {{"DraggedUpTwoEntriesAndSettled",
      "",
      tenEntries,
      {"pointer 30,150", "press", "pointer 30,60", "release", "advance 250"},
      {{tumblerState, "[10,2,true,false]"}}},
     {std::string("9:\"9\"@-40:") + threeAway, std::string("0:\"0\"@0:") + twoAway,
      std::string("1:\"1\"@40:") + oneAway, "2:\"2\"@80:1", std::string("3:\"3\"@120:") + oneAway,
      std::string("4:\"4\"@160:") + twoAway, std::string("5:\"5\"@200:") + threeAway}},
    // Disabled: every opacity times 0.6, the current entry at 0.6 and one away at 0.36.
    {{"Disabled", "", "model: 10; enabled: false", {}, {{"button.currentItem.color", "{foreground}"}}},
     {"7:\"7\"@-40:-0.11999999999999997", "8:\"8\"@0:0.11999999999999997", "9:\"9\"@40:0.36", "0:\"0\"@80:0.6",
      "1:\"1\"@120:0.36", "2:\"2\"@160:0.11999999999999997", "3:\"3\"@200:-0.11999999999999997"}},
    {{"DisabledByScript", "", tenEntries, {"button.enabled = false"}},
     {"7:\"7\"@-40:-0.11999999999999997", "8:\"8\"@0:0.11999999999999997", "9:\"9\"@40:0.36", "0:\"0\"@80:0.6",
      "1:\"1\"@120:0.36", "2:\"2\"@160:0.11999999999999997", "3:\"3\"@200:-0.11999999999999997"}},
    // Even: the divisor is 2, one away 0.5 and two away 0; the delegate height 50.
    {{"FourVisible", "", "model: 10; visibleItemCount: 4", {}, {{pathEnds, "[50,30,-25,30,225]"}}},
     {"8:\"8\"@-25:0", "9:\"9\"@25:0.5", "0:\"0\"@75:1", "1:\"1\"@125:0.5", "2:\"2\"@175:0"},
     50},
    {{"ThreeVisibleSetByScript",
      "",
      tenEntries,
      {"button.visibleItemCount = 3"},
      {{pathEnds, "[66.66666666666667,30,-33.333333333333336,30,233.33333333333334]"}}},
     {"8:\"8\"@-66.66666666666667:-0.33333333333333326", "9:\"9\"@0:0.33333333333333337", "0:\"0\"@66.66666666666666:1",
      "1:\"1\"@133.33333333333331:0.33333333333333337", "2:\"2\"@200:-0.33333333333333326"},
     66.66666666666667},
    {{"FewerEntriesThanVisibleDoNotWrap", "", "model: 3", {}, {{tumblerState, "[3,0,false,false]"}}},
     {"0:\"0\"@80:1", std::string("1:\"1\"@120:") + oneAway, std::string("2:\"2\"@160:") + twoAway}},
    {{"FewerEntriesWrapWhenTold", "", "model: 3; wrap: true", {}, {{tumblerState, "[3,0,true,false]"}}},
     {std::string("2:\"2\"@40:") + oneAway, "0:\"0\"@80:1", std::string("1:\"1\"@120:") + oneAway}},
    {{"NoEntries",
      "",
      "model: 0",
      {},
      {{tumblerState, "[0,-1,false,false]"}, {pathEnds, "[40,30,-20,30,220]"}, {"button.currentItem", "null"}}},
     {}},
    {{"NoModel", "", "", {}, {{tumblerState, "[0,-1,false,false]"}, {"button.model", "undefined"}}}, {}},
    {{"StringsShowUnchanged", "", "model: [\"Mon\", \"Tue\"]; wrap: false"},
     {"0:\"Mon\"@80:1", std::string("1:\"Tue\"@120:") + oneAway}},
    {{"NegativeCurrentIndexIsRefused",
      "",
      "model: 10; currentIndex: 2",
      {"button.currentIndex = -1"},
      {{tumblerState, "[10,2,true,false]"}},
      {"{at}: currentIndex -1 is not an entry of the 10 of the model; it stays 2"}},
     {std::string("9:\"9\"@-40:") + threeAway, std::string("0:\"0\"@0:") + twoAway,
      std::string("1:\"1\"@40:") + oneAway, "2:\"2\"@80:1", std::string("3:\"3\"@120:") + oneAway,
      std::string("4:\"4\"@160:") + twoAway, std::string("5:\"5\"@200:") + threeAway}},
    {{"NoVisibleItemsAreRefused",
      "",
      "model: 3; visibleItemCount: 0",
      {"button.visibleItemCount = -2"},
      {{"button.visibleItemCount", "5"}, {pathEnds, "[40,30,-20,30,220]"}},
      {"{at}: a visibleItemCount of 0 shows no entry; it stays 5",
       "{at}: a visibleItemCount of -2 shows no entry; it stays 5"}},
     {"0:\"0\"@80:1", std::string("1:\"1\"@120:") + oneAway, std::string("2:\"2\"@160:") + twoAway}},
    {{"ForegroundAssigned",
      "",
      "model: 1; Estrel.foreground: \"#FF8800\"",
      {},
      {{"button.currentItem.color", "#FFFF8800"}}},
     {"0:\"0\"@80:1"}},
    {{"FontChangedOnTheControl",
      "",
      "model: 2; wrap: false",
      {"button.font.pixelSize = 31"},
      {{"[button.currentItem.font.pixelSize, button.contentItem.itemAtIndex(1).font.pixelSize]", "[31,31]"}}},
     {"0:\"0\"@80:1", std::string("1:\"1\"@120:") + oneAway}},
    {{"ThroughTheControlSetWithTheStyleSelected",
      "",
      "model: 3",
      {"pointer 30,100", "press", "pointer 30,60", "release", "advance 250"},
      {{tumblerState, "[3,1,false,false]"}},
      {},
      "VelkSkiv.Controls"},
     {std::string("0:\"0\"@40:") + oneAway, "1:\"1\"@80:1", std::string("2:\"2\"@120:") + oneAway}},
};

// Adds the check of the entries on the path to what expectState compares. The parameter pairs a
// whole TumblerState with a theme, so the entries travel with their state.
class EstrelTumblerState : public EstrelControlStates, public testing::WithParamInterface<EstrelThemed<TumblerState>>
{
protected:
    // Null if the content item is not a path view, so callers must check before using it.
    VelSkivPathView *view() const { return velobject_cast<VelSkivPathView>(control()->contentItem()); }

    // The entries on the path, top to bottom, and each item's size.
    void expectEntries(const TumblerState &tumbler)
    {
        VelSkivPathView *v = view();
        // A failed ASSERT returns from this function only, not from the test, and it needs the
        // function to return void.
        ASSERT_NE(v, nullptr);
        // Keeps y as a number beside the text, because sorting the text would go by index and put
        // "10" before "9".
        std::vector<std::pair<double, std::string>> shown;
        for (int i = 0; i < v->count(); ++i) {
            // Null for an entry that is not on the path: of ten entries with five visible, only
            // seven have an item. Skipping them lets the comparison below notice both missing and
            // surplus entries.
            VelSkivItem *item = v->itemAtIndex(i);
            if (!item)
                continue;
            // Addresses the same item from the script side, so the values are read as a document
            // would see them.
            const std::string at = "button.contentItem.itemAtIndex(" + std::to_string(i) + ")";
            // The height goes through number() to be printed like the evaluated one; a height such
            // as 66.66666666666667 has to match digit for digit.
            EXPECT_EQ(eval("[" + at + ".width, " + at + ".height]"), "[60," + number(tumbler.itemHeight) + "]");
            // eval prints strings with their quotes, which is why the table holds 7:"7"@-40 and
            // not 7:7@-40. The item's own y serves only for sorting.
            shown.emplace_back(item->y(), std::to_string(i) + ":" + eval(at + ".text") + "@" + eval(at + ".y") + ":" +
                                              eval(at + ".opacity"));
        }
        // Pairs compare by y first; the text would only decide between entries at the same height.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> entries;
        // The heights have done their work once sorted, and only the texts go into the comparison.
        for (const auto &[y, entry] : shown)
            entries.push_back(entry);
        // Copied because the test parameter is const and sorting works in place.
        std::vector<std::string> expected = tumbler.entries;
        // Sorts by the number after the "@", so rows may list their entries in any order.
        // std::stod stops at the colon: "-40:-0.19999999999999996" reads as -40. An entry's text
        // must not contain "@" itself, since the first one found is taken as the separator.
        std::sort(expected.begin(), expected.end(), [](const std::string &a, const std::string &b) {
            return std::stod(a.substr(a.find('@') + 1)) < std::stod(b.substr(b.find('@') + 1));
        });
        // Both lists must have the same length and order, so an entry too many on the path fails
        // as surely as a missing one.
        EXPECT_THAT(entries, testing::ElementsAreArray(expected));

        // The bindings check reaches the delegates, their text and opacity among their native bindings.
        if (VelSkivItem *current = v->currentItem()) {
            std::vector<std::string> natives;
            // Only bindings with a native form are collected, since for the others there would be
            // nothing to hold against the interpreter.
            for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(current))
                if (probe.hasNative())
                    natives.push_back(probe.name());
            // A superset is enough, so a delegate may gain further native bindings without
            // breaking this. Losing the native form of one of these four fails.
            EXPECT_THAT(natives, testing::IsSupersetOf({"text", "opacity", "color", "font"}));
        }
    }
};

TEST_P(EstrelTumblerState, ShowsItsLook)
{
    // A plain reference instead of a structured binding, because a lambda could not capture a
    // structured binding before C++20.
    const TumblerState &tumbler = std::get<0>(GetParam());
    // The lambda hands the entry check to expectState as an extra step. It reads the live control,
    // so it has to run while the tumbler is loaded and in its state.
    expectState("Tumbler", tumbler.state, std::get<1>(GetParam()), [&] { expectEntries(tumbler); });
}

// The expected places and opacities are the same in both themes; only colours named in braces
// differ between the two runs.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTumblerState, estrelInBothThemes(tumblerStates), estrelThemedName<TumblerState>);

// An entry's text by the kind of its value, through the text binding natively and by the interpreter alike.
struct EntryText
{
    // Becomes the test's name as it stands, so it follows the rules for identifiers.
    const char *name;
    // Source text placed after "model: ", so strings carry their own quotes and a list its
    // brackets.
    const char *model;
    // The text as eval prints it, quotes included; an empty entry is therefore two quotes and not
    // an empty string.
    const char *text;
};

void PrintTo(const EntryText &entry, std::ostream *out) { *out << entry.name; }

// Each model has exactly one entry, which is then the current one. The count model 1 holds just
// index 0, hence "0". The double brackets in AList make the inner list the entry, and joining it
// leaves null empty: 1, null and "b" give "1,,b". A bare null, in contrast, shows as "null", and
// undefined as no text.
const EntryText entryTexts[] = {
    {"AString", "[\"Mon\"]", "\"Mon\""},
    {"AnEmptyString", "[\"\"]", "\"\""},
    {"ANumber", "[1.5]", "\"1.5\""},
    {"AnIntegerOfACountModel", "1", "\"0\""},
    {"AWholeNumber", "[42]", "\"42\""},
    {"NegativeZero", "[-0]", "\"0\""},
    {"ALargeNumber", "[1e21]", "\"1e+21\""},
    {"NaN", "[NaN]", "\"NaN\""},
    {"Infinity", "[Infinity]", "\"Infinity\""},
    {"MinusInfinity", "[-Infinity]", "\"-Infinity\""},
    {"True", "[true]", "\"true\""},
    {"False", "[false]", "\"false\""},
    {"Null", "[null]", "\"null\""},
    {"UndefinedLeavesTheTextEmpty", "[undefined]", "\"\""},
    {"AnObjectByItsClass", "[app]", "\"VelSkivItem\""},
    {"AList", "[[1, null, \"b\"]]", "\"1,,b\""},
};

// Separate from EstrelTumblerState because its parameter is a bare EntryText with no theme or list
// of entries.
class EstrelTumblerEntryText : public EstrelControlStates, public testing::WithParamInterface<EntryText>
{};

// Runs in the light theme only, since the text depends on the value and not on colours.
TEST_P(EstrelTumblerEntryText, FollowsTheKindOfValue)
{
    // A named string keeps the characters alive while loadState reads them through c_str().
    const std::string control = std::string("model: ") + GetParam().model;
    // Stops here if loading fails, as there would be no `button` to evaluate; the collected errors
    // are printed instead. The state stops after the control's text, so no steps run.
    ASSERT_TRUE(loadState("Tumbler", {GetParam().name, "", control.c_str()}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    // No index is set, so the current item is the first and only entry.
    EXPECT_EQ(eval("button.currentItem.text"), GetParam().text);
    // Repeats the comparison of native and interpreted results for this kind of value, where the
    // two could convert to text differently.
    expectBindingsAlike();
    // Checked last so that messages from the evaluations above count too. Even undefined must
    // reach the text without a warning.
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

// Names come straight from the table, so a repeated name would be rejected when the tests are
// registered.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTumblerEntryText, testing::ValuesIn(entryTexts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
