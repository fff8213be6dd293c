/*
 * Checks how the controls' style code takes its settings from the process environment: a
 * configuration file named by VELK_SKIV_CONTROLS_CONF, and the dark or light scheme in
 * VELK_COLOR_SCHEME. The file tests write a real file into a directory of their own, point the
 * variable at it and ask for one group. Both lookups are repeated within a test, to show that the
 * file is read anew and that a bad scheme is reported once.
 */
#include <velk/controls/style_private.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <velk/log_capture.h>
#include <velk/settings.h>

#include "scoped_environment.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StyleSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs in parallel from sharing, or removing, each
        // other's directory.
        m_dir =
            std::filesystem::temp_directory_path() / ("velk-style-settings-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string writeConf(const std::string &text)
    {
        const std::string file = (m_dir / "controls.conf").string();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. A second call in the same test overwrites the file.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path m_dir;
    ScopedEnvironment m_env;
};

TEST_F(StyleSettingsTest, GroupOfTheNamedFile)
{
    m_env.set("VELK_SKIV_CONTROLS_CONF", writeConf("[Tabor]\nTheme = Light\n[Estrel]\nTheme = Dark\nAccent = Steel\n"));
    const auto settings = VelSkivStylePrivate::settings("Estrel");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->value("Theme").toString(), "Dark");
    EXPECT_EQ(settings->value("Accent").toString(), "Steel");
    EXPECT_FALSE(settings->value("Background").isValid());
}

TEST_F(StyleSettingsTest, ReadAtEachCall)
{
    const std::string file = writeConf("[Estrel]\nTheme = Dark\n");
    m_env.set("VELK_SKIV_CONTROLS_CONF", file);
    ASSERT_TRUE(VelSkivStylePrivate::settings("Estrel"));
    // Changed in place while the variable keeps the same path, so a result cached by file name
    // would still say Dark.
    std::ofstream(file) << "[Estrel]\nTheme = Light\n";
    EXPECT_EQ(VelSkivStylePrivate::settings("Estrel")->value("Theme").toString(), "Light");
}

TEST_F(StyleSettingsTest, NoneWithoutUsableFileOrGroup)
{
    struct Case
    {
        const char *what;
        std::optional<std::string> conf;
        bool warns;
    };
    // Only a named file that doesn't exist deserves a warning; an unset or empty variable and a
    // file without the group are ordinary and stay quiet.
    const Case cases[] = {
        {"variable unset", std::nullopt, false},
        {"variable empty", std::string(), false},
        {"file missing", (m_dir / "missing.conf").string(), true},
        {"no such group", writeConf("[Tabor]\nTheme = Dark\n"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment env;
        env.set("VELK_SKIV_CONTROLS_CONF", c.conf);
        VelLogCapture log;
        EXPECT_FALSE(VelSkivStylePrivate::settings("Estrel"));
        EXPECT_EQ(log.messages().size(), c.warns ? 1u : 0u);
    }
}

TEST(StyleDarkSystemTheme, FollowsColorSchemeAtEachCall)
{
    struct Case
    {
        std::optional<std::string> scheme;
        bool dark;
        bool warns;
    };
    // The match is exact: a capital letter or a trailing space makes the value unknown, which
    // means light plus a warning. An empty value counts as unset and gives none.
    const Case cases[] = {
        {std::nullopt, false, false}, {"dark", true, false},  {"light", false, false}, {"", false, false},
        {"Dark", false, true},        {"dark ", false, true}, {"purple", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme.value_or("<unset>"));
        ScopedEnvironment env;
        env.set("VELK_COLOR_SCHEME", c.scheme);
        VelLogCapture log;
        EXPECT_EQ(VelSkivStylePrivate::isDarkSystemTheme(), c.dark);
        // Asked a second time on purpose: the answer must hold, while the check below still allows
        // just one message.
        EXPECT_EQ(VelSkivStylePrivate::isDarkSystemTheme(), c.dark);
        if (c.warns) {
            // Dereferencing the scheme is fine here, as each case that warns has one.
            EXPECT_THAT(log.messages(), ElementsAre("VELK_COLOR_SCHEME=\"" + *c.scheme +
                                                    "\" is neither \"dark\" nor \"light\"; using light"))
                << "once";
        } else {
            EXPECT_THAT(log.messages(), IsEmpty());
        }
    }
}

} // namespace
