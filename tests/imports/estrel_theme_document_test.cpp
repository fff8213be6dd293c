// The attached Estrel object as application documents use it, with the plugin loaded by the engine: a theme
// set on an item reaches the bindings below it, and a binding that yields undefined hands the theme back to
// the ancestor.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "style_document_fixture.h"

namespace {

const char *themeDocument = R"(import VelkSkiv
import VelkSkiv.Controls.Estrel
Item {
    id: root
    Estrel.theme: Estrel.Dark
    Item {
        id: child
        property color seen: Estrel.foreground
        Item { id: grandchild; property color seen: Estrel.foreground }
    }
    Item {
        id: toggled
        property bool light: false
        Estrel.theme: light ? Estrel.Light : undefined
        property color seen: Estrel.foreground
        Item { id: below; property color seen: Estrel.background }
    }
})";

// A script run in the document and, with expected, what it must print.
struct Step
{
    const char *script;
    const char *expected = nullptr;
};

struct ThemeCase
{
    const char *name;
    std::vector<Step> steps;
};

void PrintTo(const ThemeCase &c, std::ostream *out) { *out << c.name; }

class EstrelThemeDocument : public StyleDocument, public ::testing::WithParamInterface<ThemeCase>
{};

const char *const followed = "[toggled.Estrel.theme, toggled.seen, below.seen]";

const ThemeCase themeCases[] = {
    {"DarkOnAnItemReachesItsChildAndGrandchild",
     {{"[child.Estrel.theme, child.seen, grandchild.seen]", "[1,#FFFFFFFF,#FFFFFFFF]"},
      {"root.Estrel.theme = Estrel.Light"},
      {"[child.Estrel.theme, child.seen, grandchild.seen]", "[0,#FF000000,#FF000000]"}}},
    {"UndefinedFromTheStartFollowsTheParent",
     {{followed, "[1,#FFFFFFFF,#FF000000]"},
      {"root.Estrel.theme = Estrel.Light"},
      {followed, "[0,#FF000000,#FFFFFFFF]"}}},
    {"FlagMakesItOwnLightThenInheritDarkAgain",
     {{"toggled.light = true"},
      {followed, "[0,#FF000000,#FFFFFFFF]"},
      {"toggled.light = false"},
      {followed, "[1,#FFFFFFFF,#FF000000]"},
      // Following again, not holding a Dark of its own.
      {"root.Estrel.theme = Estrel.Light"},
      {followed, "[0,#FF000000,#FFFFFFFF]"}}},
    {"OwnLightHoldsAgainstTheParent",
     {{"toggled.light = true"},
      {"root.Estrel.theme = Estrel.Light"},
      {"root.Estrel.theme = Estrel.Dark"},
      {followed, "[0,#FF000000,#FFFFFFFF]"},
      {"child.seen", "#FFFFFFFF"}}},
};

TEST_P(EstrelThemeDocument, FollowsTheNearestStyledAncestor)
{
    ASSERT_TRUE(load(themeDocument)) << testing::PrintToString(errors());
    for (const Step &step : GetParam().steps) {
        if (const std::string printed = eval(step.script); step.expected) {
            EXPECT_EQ(printed, step.expected) << step.script;
        }
    }
    // A theme is never warned about, not even when it is reset.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Documents, EstrelThemeDocument, ::testing::ValuesIn(themeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
