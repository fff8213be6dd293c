// Accent, foreground and background assigned through documents, with the plugin loaded by the engine: by a
// Color value or index, a Color name or a colour string, bound in the document or assigned from script.
// An unusable value is warned about on the object that carries the style, at its declaration, and leaves it
// following its styled ancestor.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "style_document_fixture.h"

namespace {

struct ColorCase
{
    const char *name;
    const char *property; // accent, foreground or background
    const char *value;    // script text
    const char *expected; // the colour the object then has; null: it keeps following its ancestor
    const char *warned;   // the value as the warning shows it; null: no warning
};

void PrintTo(const ColorCase &c, std::ostream *out) { *out << c.name; }

// owner binds the value (line 7, column 5); assigned gets it from script (line 11, column 5).
std::string colorDocument(const ColorCase &c)
{
    return std::string("import VelkSkiv\n"
                       "import VelkSkiv.Controls.Estrel\n"
                       "Item {\n"
                       "    id: root\n"
                       "    Estrel.theme: Estrel.Dark\n"
                       "    Estrel.accent: \"Teal\"\n"
                       "    Item {\n"
                       "        id: owner\n"
                       "        Estrel.") +
           c.property + ": " + c.value +
           "\n"
           "    }\n"
           "    Item { id: assigned }\n"
           "}\n";
}

std::vector<std::string> warningAt(const ColorCase &c, const char *location)
{
    if (!c.warned)
        return {};
    return {std::string(styleDocumentPath) + ':' + location + ": unknown Estrel. " + c.property +
            "  value:  " + c.warned + ' '};
}

class EstrelColorDocument : public StyleDocument, public ::testing::WithParamInterface<ColorCase>
{
protected:
    // The object's colour now, and whether it is the ancestor's.
    void expectColor(const char *id, const ColorCase &c)
    {
        const std::string own = std::string(id) + ".Estrel." + c.property;
        const std::string ancestors = std::string("root.Estrel.") + c.property;
        if (c.expected)
            EXPECT_EQ(eval(own), c.expected) << own;
        else
            EXPECT_EQ(eval(own), eval(ancestors)) << own;
    }
};

TEST_P(EstrelColorDocument, TakesTheValueOrWarnsOnTheOwner)
{
    const ColorCase &c = GetParam();
    ASSERT_TRUE(load(colorDocument(c))) << testing::PrintToString(errors());
    EXPECT_EQ(log.messages(), warningAt(c, "7:5"));
    expectColor("owner", c);

    log.clear();
    eval(std::string("assigned.Estrel.") + c.property + " = " + c.value);
    EXPECT_EQ(log.messages(), warningAt(c, "11:5"));
    expectColor("assigned", c);

    // An own value holds against the ancestor's change; an unusable one left the object following.
    log.clear();
    eval("root.Estrel.theme = Estrel.Light");
    eval("root.Estrel.accent = \"Cobalt\"");
    expectColor("owner", c);
    expectColor("assigned", c);
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

const ColorCase colorCases[] = {
    {"AccentByName", "accent", "\"Steel\"", "#FF647687", nullptr},
    {"AccentColourStringKeepsItsAlpha", "accent", "\"#80102030\"", "#80102030", nullptr},
    {"ForegroundByName", "foreground", "\"Crimson\"", "#FFA20025", nullptr},
    {"BackgroundColourString", "background", "\"#336699\"", "#FF336699", nullptr},
    {"AccentIndexPastTheTable", "accent", "20", nullptr, "20"},
    {"AccentNegativeIndex", "accent", "-1", nullptr, "-1"},
    {"AccentFractionIsNoIndex", "accent", "11.5", nullptr, "11.5"},
    {"ForegroundTextThatIsNoColour", "foreground", "\"#12\"", nullptr, "#12"},
    {"BackgroundTextThatIsNoColour", "background", "\"nonsense\"", nullptr, "nonsense"},
};

INSTANTIATE_TEST_SUITE_P(Documents, EstrelColorDocument, ::testing::ValuesIn(colorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A Color value and a whole number reach the style as integers, which index the accent table.
const ColorCase indexCases[] = {
    {"AccentByColorValue", "accent", "Estrel.Red", "#FFE51400", nullptr},
    {"AccentByIndex", "accent", "11", "#FFE51400", nullptr},
    {"AccentByLastIndex", "accent", "19", "#FF87794E", nullptr},
    {"BackgroundByColorValue", "background", "Estrel.Cobalt", "#FF3E65FF", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Indices, EstrelColorDocument, ::testing::ValuesIn(indexCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
