/*
 * Checks velMorlParseModuleListing from both sides: text it must accept, with what the listing
 * then holds, and text it must refuse, with the exact place and message. Each test hands the
 * parser a string and a URL, and the URL comes back in the error. A result converts to true when
 * parsing succeeded, and the tests look into result.listing only after asserting that; for refused
 * text they look into result.error. Lines and columns count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/morl/module_listing.h>

namespace {

TEST(ModuleListing, ReadsEveryDirective)
{
    const char *text = "# a style module\n"
                       "module VelkSkiv.Controls.Estrel\n"
                       "linktarget Velk6::velkskivcontrols2estrelstyleplugin\n"
                       "plugin velkskivcontrols2estrelstyleplugin\n"
                       "plugin extra ../lib\n"
                       "classname VelkSkivControls2EstrelStylePlugin\n"
                       "typeinfo plugins.morltypes\n"
                       "import VelkSkiv.Controls.Tabor auto\n"
                       "import Other.Module 2.3\n"
                       "depends VelkSkiv auto\n"
                       "depends Bare\n"
                       "prefer :/velk.dev/imports/VelkSkiv/Controls/Estrel/\n"
                       "\n"
                       "   \t\n"
                       "Button 6.0 Button.morl\n"
                       "\tButton 2.0   Button.morl   # the first version\r\n"
                       "singleton Theme 1.0 Theme.morl\n"
                       "internal singleton Hidden 2.15 impl/Hidden.morl\n"
                       "\n";
    const VelMorlModuleListingResult result = velMorlParseModuleListing(text, "file:///m/morldir");
    // The assertion leaves the test on failure, so the listing is not dereferenced when there is
    // none.
    ASSERT_TRUE(result) << result.error.toString();
    const VelMorlModuleListing &listing = *result.listing;
    EXPECT_EQ(listing.module, "VelkSkiv.Controls.Estrel");
    EXPECT_EQ(listing.linkTarget, "Velk6::velkskivcontrols2estrelstyleplugin");
    ASSERT_EQ(listing.plugins.size(), 2u);
    EXPECT_EQ(listing.plugins[0].name, "velkskivcontrols2estrelstyleplugin");
    // A plugin line with a library name alone is valid and leaves the path empty.
    EXPECT_EQ(listing.plugins[0].path, "");
    EXPECT_EQ(listing.plugins[1].name, "extra");
    EXPECT_EQ(listing.plugins[1].path, "../lib");
    EXPECT_EQ(listing.plugins[1].line, 5);
    EXPECT_EQ(listing.className, "VelkSkivControls2EstrelStylePlugin");
    EXPECT_EQ(listing.typeInfo, "plugins.morltypes");
    ASSERT_EQ(listing.imports.size(), 2u);
    EXPECT_EQ(listing.imports[0].module, "VelkSkiv.Controls.Tabor");
    EXPECT_TRUE(listing.imports[0].autoVersion);
    EXPECT_FALSE(listing.imports[0].version.isValid());
    EXPECT_EQ(listing.imports[1].version, VelMorlVersion(2, 3));
    EXPECT_FALSE(listing.imports[1].autoVersion);
    ASSERT_EQ(listing.depends.size(), 2u);
    EXPECT_TRUE(listing.depends[0].autoVersion);
    // Both `auto` and a left-out version leave the version invalid, so autoVersion is what tells
    // `depends VelkSkiv auto` from `depends Bare`.
    EXPECT_FALSE(listing.depends[1].autoVersion);
    EXPECT_FALSE(listing.depends[1].version.isValid());
    EXPECT_EQ(listing.prefer, ":/velk.dev/imports/VelkSkiv/Controls/Estrel/");

    struct Type
    {
        const char *name;
        VelMorlVersion version;
        const char *file;
        bool singleton;
        bool internal;
        int line;
        int fileColumn;
    };
    // The last two numbers are the line and the column where the file name starts. A tab counts as
    // one column: in the second Button line the tab is column 1, Button takes 2 to 7, the version
    // 9 to 11, and after three spaces the file starts at 15. The trailing comment and the carriage
    // return must not end up in the file name.
    const Type expected[] = {
        {"Button", {6, 0}, "Button.morl", false, false, 15, 12},
        {"Button", {2, 0}, "Button.morl", false, false, 16, 15},
        {"Theme", {1, 0}, "Theme.morl", true, false, 17, 21},
        {"Hidden", {2, 15}, "impl/Hidden.morl", true, true, 18, 32},
    };
    // Both Button lines are kept as separate entries, in the order of the text. The size is
    // asserted first because the loop indexes both sequences together.
    ASSERT_EQ(listing.types.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const VelMorlListingType &type = listing.types[i];
        EXPECT_EQ(type.name, expected[i].name);
        EXPECT_EQ(type.version, expected[i].version) << type.name;
        EXPECT_EQ(type.file, expected[i].file) << type.name;
        EXPECT_EQ(type.singleton, expected[i].singleton) << type.name;
        EXPECT_EQ(type.internal, expected[i].internal) << type.name;
        EXPECT_EQ(type.line, expected[i].line) << type.name;
        EXPECT_EQ(type.fileColumn, expected[i].fileColumn) << type.name;
    }
}

TEST(ModuleListing, EmptyAndCommentOnlyListingsAreEmpty)
{
    // The third text ends in a comment without a line break, and the last has a carriage return
    // before its line feed; neither may be taken for a directive. A listing without a module line
    // is accepted, with an empty module name.
    for (const char *text : {"", "\n", "# nothing\n\n  # at all", "\r\n"}) {
        const auto result = velMorlParseModuleListing(text, "x");
        ASSERT_TRUE(result) << text;
        EXPECT_TRUE(result.listing->module.empty());
        EXPECT_TRUE(result.listing->types.empty());
    }
}

TEST(ModuleListing, MalformedLinesAreLocatedErrors)
{
    struct Case
    {
        const char *text;
        int line;
        // For a missing word this is the column of the directive or the type name; for a surplus,
        // repeated or invalid word it is the column of that word. In "module A B" the surplus B
        // stands at 10, while a bare "module" is reported at 1.
        int column;
        const char *message;
    };
    // The first word decides how a line is read. "modul" and "3D" are unknown directives, but
    // "Bu-tton", with its capital, starts a type line and is an invalid type name; after
    // "singleton", even the lowercase "theme" is judged as a type name. A version needs exactly
    // two numbers, and one too large for 32 bits is refused rather than wrapped. `auto` suits
    // imports and depends but not type lines. In the last case the # starts a comment, so the file
    // is missing.
    const Case cases[] = {
        {"modul A\n", 1, 1, "unknown directive \"modul\""},
        {"module A\n  3D 1.0 A.morl\n", 2, 3, "unknown directive \"3D\""},
        {"module\n", 1, 1, "\"module\" expects a module name"},
        {"module A B\n", 1, 10, "\"module\" expects a module name"},
        {"module A..B\n", 1, 8, "invalid module name \"A..B\""},
        {"module 1A\n", 1, 8, "invalid module name \"1A\""},
        {"module A\nmodule A\n", 2, 1, "duplicate \"module\" directive"},
        {"prefer :/a\nprefer :/b\n", 2, 1, "duplicate \"prefer\" directive"},
        {"plugin\n", 1, 1, "\"plugin\" expects a library name and an optional path"},
        {"plugin a b c\n", 1, 12, "\"plugin\" expects a library name and an optional path"},
        {"import\n", 1, 1, "\"import\" expects a module and an optional version"},
        {"import A auto extra\n", 1, 15, "\"import\" expects a module and an optional version"},
        {"import A Auto\n", 1, 10, "invalid version \"Auto\""},
        {"depends A 1\n", 1, 11, "invalid version \"1\""},
        {"depends A -1.0\n", 1, 11, "invalid version \"-1.0\""},
        {"depends .A auto\n", 1, 9, "invalid module name \".A\""},
        {"classname\n", 1, 1, "\"classname\" expects a class name"},
        {"typeinfo a b\n", 1, 12, "\"typeinfo\" expects a file name"},
        {"linktarget\n", 1, 1, "\"linktarget\" expects a link target"},
        {"Button 6.0\n", 1, 1, "a type line expects a type name, a version and a file"},
        {"Button 6.0 Button.morl extra\n", 1, 24, "a type line expects a type name, a version and a file"},
        {"Button auto Button.morl\n", 1, 8, "invalid version \"auto\""},
        {"Button 6 Button.morl\n", 1, 8, "invalid version \"6\""},
        {"Button 6.0.1 Button.morl\n", 1, 8, "invalid version \"6.0.1\""},
        {"Button 99999999999.0 Button.morl\n", 1, 8, "invalid version \"99999999999.0\""},
        {"Bu-tton 6.0 Button.morl\n", 1, 1, "invalid type name \"Bu-tton\""},
        {"singleton\n", 1, 1, "a type line expects a type name, a version and a file"},
        {"singleton theme 1.0 Theme.morl\n", 1, 11, "invalid type name \"theme\""},
        {"singleton singleton Theme 1.0 Theme.morl\n", 1, 11, "duplicate \"singleton\""},
        {"internal Theme 1.0 #Theme.morl\n", 1, 10, "a type line expects a type name, a version and a file"},
    };
    for (const Case &c : cases) {
        const VelMorlModuleListingResult result = velMorlParseModuleListing(c.text, "velres:/m/morldir");
        // An accepted text ends the whole test here, since there would be no error to compare; the
        // cases after it do not run.
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error.url, "velres:/m/morldir");
        EXPECT_EQ(result.error.line, c.line) << c.text;
        EXPECT_EQ(result.error.column, c.column) << c.text;
        EXPECT_EQ(result.error.message, c.message) << c.text;
    }
}

TEST(ModuleListing, ErrorTextIsUrlLineColumnMessage)
{
    const auto result = velMorlParseModuleListing("module A\n\nfoo\n", "file:///x/morldir");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error.toString(), "file:///x/morldir:3:1: unknown directive \"foo\"");
}

} // namespace
