/*
 * Compares the text of the style's module listing with the listing that a table of types implies.
 * The expected side is eight fixed module lines, then two version lines per type in table order,
 * then an empty line; the actual side is the text split at its line feeds. Both are walked by
 * index, so order counts as much as content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "estrel_listing.h"

namespace {

// One row stands for two lines of the listing, one for version 6.0 and one for the first version.
struct ListedType
{
    // Serves both as the type name and as the stem of its document, as in "Button 6.0
    // Button.morl".
    const char *name;
    const char *firstVersion; // the 2.x version the type first appeared in
};

// In the module's order: alphabetical except ScrollView before ScrollBar and SwitchDelegate before Switch.
constexpr ListedType listedTypes[] = {
    {"ApplicationWindow", "2.0"},
    {"BusyIndicator", "2.0"},
    {"Button", "2.0"},
    {"CheckBox", "2.0"},
    {"CheckDelegate", "2.0"},
    {"ComboBox", "2.0"},
    {"DelayButton", "2.2"},
    {"Dial", "2.0"},
    {"Dialog", "2.1"},
    {"DialogButtonBox", "2.1"},
    {"Drawer", "2.0"},
    {"Frame", "2.0"},
    {"GroupBox", "2.0"},
    {"HorizontalHeaderView", "2.15"},
    {"ItemDelegate", "2.0"},
    {"Label", "2.0"},
    {"Menu", "2.0"},
    {"MenuBar", "2.3"},
    {"MenuBarItem", "2.3"},
    {"MenuItem", "2.0"},
    {"MenuSeparator", "2.1"},
    {"Page", "2.0"},
    {"PageIndicator", "2.0"},
    {"Pane", "2.0"},
    {"Popup", "2.0"},
    {"ProgressBar", "2.0"},
    {"RadioButton", "2.0"},
    {"RadioDelegate", "2.0"},
    {"RangeSlider", "2.0"},
    {"RoundButton", "2.1"},
    {"ScrollView", "2.0"},
    {"ScrollBar", "2.0"},
    {"ScrollIndicator", "2.0"},
    {"SelectionRectangle", "2.0"},
    {"Slider", "2.0"},
    {"SpinBox", "2.0"},
    {"SplitView", "2.13"},
    {"StackView", "2.0"},
    {"SwipeDelegate", "2.0"},
    {"SwitchDelegate", "2.0"},
    {"Switch", "2.0"},
    {"TabBar", "2.0"},
    {"TabButton", "2.0"},
    {"TextArea", "2.0"},
    {"TextField", "2.0"},
    {"ToolBar", "2.0"},
    {"ToolButton", "2.0"},
    {"ToolSeparator", "2.1"},
    {"ToolTip", "2.0"},
    {"Tumbler", "2.0"},
    {"VerticalHeaderView", "2.15"},
};

std::vector<std::string> expectedLines()
{
    // These eight lines precede the type lines; the count is repeated in the test's size check.
    std::vector<std::string> lines = {
        "module VelkSkiv.Controls.Estrel",
        "linktarget Velk6::velkskivcontrols2estrelstyleplugin",
        "plugin velkskivcontrols2estrelstyleplugin",
        "classname VelkSkivControls2EstrelStylePlugin",
        "typeinfo plugins.morltypes",
        "import VelkSkiv.Controls.Tabor auto",
        "depends VelkSkiv auto",
        "prefer :/velk.dev/imports/VelkSkiv/Controls/Estrel/",
    };
    // Button, from 2.0, gives "Button 6.0 Button.morl" and then "Button 2.0 Button.morl";
    // DelayButton, from 2.2, gives its 2.2 line before its 6.0 line.
    for (const ListedType &type : listedTypes) {
        const std::string name = type.name;
        const std::string current = name + " 6.0 " + name + ".morl";
        const std::string first = name + " " + type.firstVersion + " " + name + ".morl";
        // Types that date from 2.0 list 6.0 first; later ones list their first version first.
        if (std::string(type.firstVersion) == "2.0") {
            lines.push_back(current);
            lines.push_back(first);
        } else {
            lines.push_back(first);
            lines.push_back(current);
        }
    }
    lines.push_back(""); // the closing empty line
    return lines;
}

// Lines ended by a line feed; text after the last line feed counts as one more (unterminated) line.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Text that ends in a line feed leaves start at the size, so no extra line is added: "a\n"
    // gives one line, "a\n\n" gives "a" and an empty one.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

TEST(ModuleListing, MatchesTheTypeTableLineByLine)
{
    // A type added to the table must change this count and the 102 below, which is 51 types at two
    // lines each.
    static_assert(std::size(listedTypes) == 51);
    const std::string text = estrelListingText();
    ASSERT_FALSE(text.empty()) << "morldir is missing or empty";
    // Lines are split at the line feed alone, so a carriage return would stay at the end of a
    // line.
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::vector<std::string> expected = expectedLines();
    const std::vector<std::string> actual = linesOf(text);
    ASSERT_EQ(expected.size(), 8u + 102u + 1u);
    // Running to the longer of the two reports missing and surplus lines as "<no line>" instead of
    // reading past an end.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "<no line>";
        const std::string got = i < actual.size() ? actual[i] : "<no line>";
        EXPECT_EQ(got, want) << "line " << i + 1;
    }
    // One empty line closes the file: the last type line's line feed, then one more.
    EXPECT_TRUE(text.ends_with("VerticalHeaderView 6.0 VerticalHeaderView.morl\n\n"));
    EXPECT_FALSE(text.ends_with("\n\n\n"));
}

} // namespace
