#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <velk/log_capture.h>
#include <velk/settings.h>

#include "estrel_style_fixture.h"

namespace {

using Style = VelSkivEstrelStyle;
using testing::ElementsAreArray;
using testing::IsEmpty;

class StyleDefaultsTest : public EstrelStyleTest
{
protected:
    void SetUp() override
    {
        EstrelStyleTest::SetUp();
        m_dir =
            std::filesystem::temp_directory_path() / ("velk-estrel-defaults-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_dir);
        EstrelStyleTest::TearDown();
    }

    // Makes the control set's settings file hold text.
    void useSettings(const std::string &text)
    {
        const std::string file = (m_dir / "controls.conf").string();
        std::ofstream(file) << text;
        m_env.set("VELK_SKIV_CONTROLS_CONF", file);
    }

    std::filesystem::path m_dir;
};

TEST_F(StyleDefaultsTest, ConfigValueComesFromTheEnvironmentFirst)
{
    const VelSettings settings = VelSettings::fromText("[Estrel]\nAccent = Steel\n");
    const std::shared_ptr<const VelSettings> estrel = settings.group("Estrel");
    const VelSettings *group = estrel.get();
    struct Case
    {
        const char *what;
        std::optional<std::string> variable;
        const VelSettings *settings;
        const char *key;
        std::string expected;
    };
    const Case cases[] = {
        {"variable set", "Red", group, "Accent", "Red"},
        {"variable set empty hides the key", "", group, "Accent", ""},
        {"variable unset, key present", std::nullopt, group, "Accent", "Steel"},
        {"variable unset, key absent", std::nullopt, group, "Theme", ""},
        {"no settings", std::nullopt, nullptr, "Accent", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_env.set("VELK_SKIV_CONTROLS_ESTREL_ACCENT", c.variable);
        EXPECT_EQ(readConfigValue("VELK_SKIV_CONTROLS_ESTREL_ACCENT", c.settings, c.key), c.expected);
    }
}

struct Configuration
{
    const char *what;
    std::optional<std::string> theme, accent, foreground, background; // the environment variables
    std::optional<std::string> settings;                              // the control set's INI file
    std::optional<std::string> scheme;                                // VELK_COLOR_SCHEME
    std::int32_t expectedTheme;
    std::uint32_t expectedAccent;
    std::optional<std::uint32_t> expectedForeground, expectedBackground; // configured or not
    std::vector<std::string> log;
};

constexpr std::uint32_t cobalt = 0xFF3E65FF;
const std::nullopt_t unset = std::nullopt;

const Configuration configurations[] = {
    {"nothing configured", unset, unset, unset, unset, unset, unset, Style::Light, cobalt, unset, unset, {}},
    {"theme Dark", "Dark", unset, unset, unset, unset, unset, Style::Dark, cobalt, unset, unset, {}},
    {"theme System, dark system", "System", unset, unset, unset, unset, "dark", Style::Dark, cobalt, unset, unset, {}},
    {"theme System, light system",
     "System",
     unset,
     unset,
     unset,
     unset,
     "light",
     Style::Light,
     cobalt,
     unset,
     unset,
     {}},
    {"empty variable hides the settings",
     "",
     "",
     "",
     "",
     "[Estrel]\nTheme=Dark\nAccent=Red\nForeground=Red\n"
     "Background=Red\n",
     unset,
     Style::Light,
     cobalt,
     unset,
     unset,
     {}},
    {"settings only",
     unset,
     unset,
     unset,
     unset,
     "[Estrel]\nTheme = Dark\nAccent = Steel\nForeground = #80102030\nBackground = Crimson\n",
     unset,
     Style::Dark,
     0xFF647687,
     0x80102030,
     0xFFA20025,
     {}},
    {"settings key unusable",
     unset,
     unset,
     unset,
     unset,
     "[Estrel]\nAccent = Sky Blue\n",
     unset,
     Style::Light,
     cobalt,
     unset,
     unset,
     {"Estrel: unknown accent value: Sky Blue"}},
    {"environment before settings",
     "Light",
     "Red",
     unset,
     unset,
     "[Estrel]\nTheme = Dark\nAccent = Steel\n",
     unset,
     Style::Light,
     0xFFE51400,
     unset,
     unset,
     {}},
    {"settings of another style only",
     unset,
     unset,
     unset,
     unset,
     "[Tabor]\nTheme = Dark\n",
     unset,
     Style::Light,
     cobalt,
     unset,
     unset,
     {}},
    {"bad theme, the others still read",
     "Purple",
     "Teal",
     "white",
     "#11223344",
     unset,
     unset,
     Style::Light,
     0xFF00ABA9,
     0xFFFFFFFF,
     0x11223344,
     {"Estrel: unknown theme value: Purple"}},
    {"every value unusable",
     "dark",
     "Cobalt!",
     "#12",
     "none",
     unset,
     unset,
     Style::Light,
     cobalt,
     unset,
     unset,
     {"Estrel: unknown theme value: dark", "Estrel: unknown accent value: Cobalt!",
      "Estrel: unknown foreground value: #12", "Estrel: unknown background value: none"}},
    {"values are taken raw",
     " Dark",
     "Red ",
     unset,
     unset,
     unset,
     unset,
     Style::Light,
     cobalt,
     unset,
     unset,
     {"Estrel: unknown theme value:  Dark", "Estrel: unknown accent value: Red "}},
};

TEST_F(StyleDefaultsTest, ConfigurationMatrix)
{
    for (const Configuration &c : configurations) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment env;
        env.set("VELK_SKIV_CONTROLS_ESTREL_THEME", c.theme);
        env.set("VELK_SKIV_CONTROLS_ESTREL_ACCENT", c.accent);
        env.set("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", c.foreground);
        env.set("VELK_SKIV_CONTROLS_ESTREL_BACKGROUND", c.background);
        env.set("VELK_COLOR_SCHEME", c.scheme);
        if (c.settings)
            useSettings(*c.settings);
        else
            env.set("VELK_SKIV_CONTROLS_CONF", unset);
        restoreBuiltInDefaults();

        VelLogCapture log;
        loadGlobalDefaults();
        EXPECT_THAT(log.messages(), ElementsAreArray(c.log));
        EXPECT_EQ(defaultTheme, c.expectedTheme);
        EXPECT_EQ(defaultAccent, c.expectedAccent);
        EXPECT_EQ(hasDefaultForeground, c.expectedForeground.has_value());
        EXPECT_EQ(defaultForeground, c.expectedForeground.value_or(0xFF000000));
        EXPECT_EQ(hasDefaultBackground, c.expectedBackground.has_value());
        EXPECT_EQ(defaultBackground, c.expectedBackground.value_or(0xFFFFFFFF));
    }
}

TEST_F(StyleDefaultsTest, UnusableValueKeepsAnEarlierRunsValue)
{
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_THEME", "Dark");
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "Olive");
    loadGlobalDefaults();
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_THEME", "Nope");
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", std::nullopt);
    VelLogCapture log;
    loadGlobalDefaults();
    EXPECT_EQ(defaultTheme, Style::Dark);
    EXPECT_EQ(defaultForeground, 0xFF6D8764u);
    EXPECT_TRUE(hasDefaultForeground);
    EXPECT_EQ(log.messages().size(), 1u);
}

TEST_F(StyleDefaultsTest, NewObjectsStartFromTheReadDefaults)
{
    Style *before = styled();
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_THEME", "Dark");
    m_env.set("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "#FF808000");
    loadGlobalDefaults();

    Style *after = styled();
    EXPECT_EQ(after->theme(), Style::Dark);
    // A configured foreground is shown in both themes.
    for (Style::Theme theme : {Style::Dark, Style::Light}) {
        after->setTheme(theme);
        EXPECT_EQ(colorProperty(after, "foreground"), 0xFF808000u) << theme;
    }
    EXPECT_EQ(colorProperty(after, "background"), 0xFFFFFFFFu);
    // Existing objects keep what they started with.
    EXPECT_EQ(before->theme(), Style::Light);
    EXPECT_EQ(colorProperty(before, "foreground"), 0xFF000000u);
}

} // namespace
