/*
 * Checks when a style plugin registers a module's types and when it has the theme prepared. The
 * module's registration callback and the recording plugin append to one shared list, so a test
 * compares the order of the two steps as well as how often each ran. The fixture empties that list
 * before a test and takes the module out of the shared type registry after it, so the next test
 * starts from a first registration again.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <velk/log_capture.h>
#include <velk/morl/module_registration.h>
#include <velk/morl/type_registry.h>
#include <velk/controls/style_plugin.h>
#include <velk/controls/theme.h>

namespace {

std::vector<std::string> calls;

class RecordingStyle : public VelSkivStylePlugin
{
public:
    std::string_view styleName() const override { return "Recording"; }
    void prepareTheme(VelSkivTheme *theme) override
    {
        // The text depends on the pointer, so the expected strings also check that the plugin
        // passes the shared theme instance and not another object.
        calls.push_back(theme == VelSkivTheme::instance() ? "prepare control set's theme" : "prepare other theme");
    }
};

class SkivStylePlugin : public testing::Test
{
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override { VelMorlTypeRegistry::instance().removeModule("Velk.Test.Style"); }

    // GoogleTest builds a new fixture object for each test, so the module is registered anew each
    // time, before SetUp runs.
    const VelMorlModuleRegistration m_registration{"Velk.Test.Style", [] { calls.push_back("register"); }};
};

TEST_F(SkivStylePlugin, PreparesTheThemeOnceAfterTheFirstRegistration)
{
    RecordingStyle style;
    style.registerTypes("Velk.Test.Style");
    EXPECT_EQ(calls, (std::vector<std::string>{"register", "prepare control set's theme"}));
    calls.clear();
    // A module it serves already, or one it does not: no second preparation.
    style.registerTypes("Velk.Test.Style");
    // The capture starts after the repeated registration, so the messages compared below come from
    // the missing module alone.
    VelLogCapture log;
    style.registerTypes("Velk.Test.Style.Missing");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{
                  "morl: plugin VelSkivStylePlugin has no registration for module \"Velk.Test.Style.Missing\""});
}

TEST_F(SkivStylePlugin, PreparesAgainAfterUnregistering)
{
    RecordingStyle style;
    style.registerTypes("Velk.Test.Style");
    style.unregisterTypes();
    calls.clear();
    style.registerTypes("Velk.Test.Style");
    // There is no "register" here: unregistering makes the plugin prepare the theme again, but the
    // module's own callback does not run a second time.
    EXPECT_EQ(calls, std::vector<std::string>{"prepare control set's theme"});
}

TEST_F(SkivStylePlugin, EachPluginObjectPreparesOnce)
{
    RecordingStyle first;
    RecordingStyle second;
    first.registerTypes("Velk.Test.Style");
    second.registerTypes("Velk.Test.Style");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"register", "prepare control set's theme", "prepare control set's theme"}));
    EXPECT_NE(second.velk_metacast("VelSkivStylePlugin"), nullptr);
    EXPECT_NE(second.velk_metacast("VelMorlExtensionInterface"), nullptr);
}

} // namespace
