/*
 * Checks which controls style an engine gets and where its controls import leads. The name set on
 * the engine wins, then the VELK_SKIV_CONTROLS_STYLE variable, then Tabor, and an empty name
 * counts as none at either place. The import test registers two style modules and changes the
 * selection between imports on one resolver, so it shows that the style is looked up at each
 * import.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <velk/morl/engine.h>
#include <velk/morl/type_registry.h>
#include <velk/controls/style_selection.h>

#include "scoped_environment.h"

namespace {

TEST(SkivStyleSelection, EnginesStyleThenEnvironmentThenTabor)
{
    struct Case
    {
        const char *engineStyle;
        // nullopt stands for a variable that is not set, as opposed to one set to an empty string;
        // both must lead to Tabor.
        std::optional<std::string> environment;
        const char *style;
    };
    const Case cases[] = {
        {"Estrel", "Other", "Estrel"},
        {"", "Other", "Other"},
        {"", "", "Tabor"},
        {"", std::nullopt, "Tabor"},
    };
    ScopedEnvironment env;
    VelMorlEngine engine;
    // One engine and one environment serve all rows, so each row sets both and inherits nothing
    // from the row before.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.engineStyle) + " / " + c.environment.value_or("unset"));
        engine.setStyleName(c.engineStyle);
        env.set("VELK_SKIV_CONTROLS_STYLE", c.environment);
        EXPECT_EQ(VelSkivStyleSelection::style(engine), c.style);
    }
    EXPECT_EQ(VelSkivStyleSelection::moduleOf("Estrel"), "VelkSkiv.Controls.Estrel");
}

TEST(SkivStyleSelection, EveryEnginesControlsImportGoesToTheStyleSelectedAtTheImport)
{
    VelMorlTypeRegistry &registry = VelMorlTypeRegistry::instance();
    // A version without any types is enough for the module to count as installed and for the
    // import of 2.0 to succeed.
    registry.registerModuleVersion("VelkSkiv.Controls.TestFirst", {2, 0});
    registry.registerModuleVersion("VelkSkiv.Controls.TestSecond", {2, 0});
    ScopedEnvironment env;
    env.set("VELK_SKIV_CONTROLS_STYLE", "TestSecond");
    VelMorlEngine engine;
    VelMorlImportResolver &resolver = engine.importResolver();

    engine.setStyleName("TestFirst");
    const auto first = resolver.importModule("VelkSkiv.Controls", {2, 0});
    ASSERT_TRUE(first) << first.error.toString();
    EXPECT_EQ(first.module->uri(), "VelkSkiv.Controls.TestFirst");

    // The empty name hands the choice back to the environment. The same import on the same
    // resolver must now give TestSecond, which fails if the first result is remembered for the
    // plain VelkSkiv.Controls name.
    engine.setStyleName("");
    const auto second = resolver.importModule("VelkSkiv.Controls", {2, 0});
    ASSERT_TRUE(second) << second.error.toString();
    EXPECT_EQ(second.module->uri(), "VelkSkiv.Controls.TestSecond");

    // A style that is not installed fails under its own name.
    env.set("VELK_SKIV_CONTROLS_STYLE", "TestMissing");
    EXPECT_EQ(resolver.importModule("VelkSkiv.Controls").error.message,
              "module \"VelkSkiv.Controls.TestMissing\" is not installed");

    // The registry outlives the engine, so the two modules would otherwise stay installed for
    // later tests in the process.
    registry.removeModule("VelkSkiv.Controls.TestFirst");
    registry.removeModule("VelkSkiv.Controls.TestSecond");
}

} // namespace
