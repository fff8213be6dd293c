/*
 * Checks how settings text in INI form becomes groups, keys and string values, and what is
 * answered when there is nothing to read. The fixture gives each test its own temporary directory
 * for cases that need real files, while the other tests pass text straight to
 * VelSettings::fromText(). Problems show up as log messages instead of errors, so several tests
 * hold a VelLogCapture from before the settings are made and compare the messages word for word.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <velk/log_capture.h>
#include <velk/settings.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The string a settings value holds, checking that it is exactly a string.
std::string text(const VelVariant &value)
{
    const std::string *s = value.get<std::string>();
    // The marker makes a missing value, or one of another type, differ from an empty string in a
    // comparison.
    return s ? *s : "<not a string>";
}

class VelSettingsFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-settings-XXXXXX").string();
        // mkdtemp() replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string write(const std::string &name, const std::string &contents)
    {
        const std::string path = (directory / name).string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a caller reads it. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    std::filesystem::path directory;
};

TEST_F(VelSettingsFileTest, ReadsGroupsFromAFile)
{
    // Style comes before the first section and so belongs to the file itself. A semicolon after a
    // space starts an inline comment, whereas the # that begins the Accent value is kept.
    const std::string file = write("controls.conf", "Style=Estrel\n"
                                                    "[Estrel]\n"
                                                    "Theme = Dark\n"
                                                    "Accent=#80FF0000 ; the inline comment goes\n"
                                                    "; a comment\n"
                                                    "# another\n"
                                                    "\n"
                                                    "[Other]\n"
                                                    "Theme=Light\n");
    VelLogCapture capture;
    const VelSettings settings(file);
    EXPECT_TRUE(settings.isLoaded());
    EXPECT_EQ(settings.fileName(), file);
    EXPECT_THAT(settings.childGroups(), ElementsAre("Estrel", "Other"));
    EXPECT_EQ(text(settings.value("Style")), "Estrel");

    const auto estrel = settings.group("Estrel");
    ASSERT_NE(estrel, nullptr);
    EXPECT_EQ(estrel->groupName(), "Estrel");
    // Keys come back sorted: the file has Theme first.
    EXPECT_THAT(estrel->keys(), ElementsAre("Accent", "Theme"));
    EXPECT_EQ(text(estrel->value("Theme")), "Dark");
    EXPECT_EQ(text(estrel->value("Accent")), "#80FF0000");
    EXPECT_EQ(text(settings.value("Other", "Theme")), "Light");
    EXPECT_THAT(capture.messages(), IsEmpty());
}

TEST_F(VelSettingsFileTest, AbsentGroupsAndKeysGiveNothing)
{
    const VelSettings settings = VelSettings::fromText("[Estrel]\nTheme=Dark\nAccent=\n");
    EXPECT_EQ(settings.group("Missing"), nullptr);
    // The empty name does not stand for the keys outside any section; those are reached through
    // the settings object itself.
    EXPECT_EQ(settings.group(""), nullptr);
    const auto estrel = settings.group("Estrel");
    ASSERT_NE(estrel, nullptr);
    EXPECT_FALSE(estrel->value("Foreground").isValid());
    EXPECT_FALSE(estrel->value("theme").isValid()) << "keys compare exactly";
    EXPECT_FALSE(settings.value("Theme").isValid()) << "a group's key is not the file's";
    EXPECT_FALSE(settings.value("Missing", "Theme").isValid());
    // An empty value is there, and empty.
    EXPECT_TRUE(estrel->value("Accent").isValid());
    EXPECT_EQ(text(estrel->value("Accent")), "");
}

TEST_F(VelSettingsFileTest, AFileThatIsNotASmallRegularOneGivesNoSettings)
{
    // The FIFO gets no writer, so opening it for reading in blocking mode would hang the test.
    const std::string fifo = (directory / "fifo.conf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each path pairs with the reason expected in the log. The huge file begins with a valid
    // 20-byte group and is then padded by the full limit, 1048596 bytes in all, so finding no
    // Estrel group shows that not even its beginning was used.
    const struct
    {
        std::string path;
        std::string why;
    } cases[] = {
        {(directory / "missing.conf").string(), "No such file or directory"},
        {directory.string(), "not a regular file"},
        // Would read forever, and a pipe without a writer would block.
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {write("huge.conf", "[Estrel]\nTheme=Dark\n" + std::string(VelSettings::maxFileSize, ';')),
         "larger than 1048576 bytes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        VelLogCapture capture;
        const VelSettings settings(c.path);
        EXPECT_FALSE(settings.isLoaded());
        EXPECT_EQ(settings.group("Estrel"), nullptr);
        EXPECT_FALSE(settings.value("Estrel", "Theme").isValid());
        EXPECT_THAT(capture.messages(),
                    ElementsAre("settings file " + c.path + " not read: " + c.why + "; going on without settings"));
    }
    // The limit itself is still read.
    const std::string largest = write("largest.conf", "[Estrel]\nTheme=Dark\n");
    // Extends the file with zero bytes to exactly the limit, so the size check has to accept
    // equality.
    std::filesystem::resize_file(largest, VelSettings::maxFileSize);
    // Takes up anything logged about the zero-filled tail; just the loading is checked here.
    VelLogCapture capture;
    EXPECT_TRUE(VelSettings(largest).isLoaded());
}

TEST_F(VelSettingsFileTest, MalformedLinesAreSkippedWithTheirLineNumbers)
{
    const std::string file = write("broken.conf", "[Estrel]\n"
                                                  "Theme=Dark\n"
                                                  "this line has no value\n"
                                                  "Accent=Steel\n"
                                                  "[Broken\n"
                                                  "Foreground=red\n"
                                                  "Long=" +
                                                      std::string(300, 'x') +
                                                      "\n"
                                                      "Background=blue\n");
    VelLogCapture capture;
    const VelSettings settings(file);
    EXPECT_THAT(capture.messages(),
                ElementsAre(file + ":3: malformed settings line skipped", file + ":5: malformed settings line skipped",
                            file + ":7: malformed settings line skipped"));
    EXPECT_THAT(settings.childGroups(), ElementsAre("Estrel"));
    const auto estrel = settings.group("Estrel");
    ASSERT_NE(estrel, nullptr);
    EXPECT_THAT(estrel->keys(), ElementsAre("Accent", "Background", "Foreground", "Theme"));
    EXPECT_EQ(text(estrel->value("Accent")), "Steel");
    EXPECT_EQ(text(estrel->value("Background")), "blue");
}

// The views point at string literals, which live as long as the program.
struct TextCase
{
    const char *name;
    std::string_view text;
    std::string_view group;
    std::string_view key;
    std::string_view value;
};

// Two cases depend on details. A continuation line loses its indentation and is joined with a
// newline, giving "first\nsecond". The NUL case passes its length of 14 explicitly, because a view
// made from the bare literal would end at the NUL; its expected "v" shows that the bad line is
// dropped, not cut to "k=a", which would win as the later value.
const TextCase textCases[] = {
    {"later value wins", "[G]\nk=1\nk=2\n", "G", "k", "2"},
    {"indented line continues", "[G]\nk=first\n  second\nj=x\n", "G", "k", "first\nsecond"},
    {"section again merges", "[G]\na=1\n[H]\nb=2\n[G]\nk=3\n", "G", "a", "1"},
    {"CRLF line ends", "[G]\r\nk = v \r\n", "G", "k", "v"},
    {"byte order mark", "\xef\xbb\xbf[G]\nk=v\n", "G", "k", "v"},
    {"no final newline", "[G]\nk=v", "G", "k", "v"},
    {"colon separator", "[G]\nk: v\n", "G", "k", "v"},
    {"hash inside a value", "[G]\nk=#FF3E65FF\n", "G", "k", "#FF3E65FF"},
    {"NUL byte skips its line", std::string_view("[G]\nk=v\nk=a\0b\n", 14), "G", "k", "v"},
};

TEST(VelSettingsTextTest, FollowsTheIniForm)
{
    for (const TextCase &c : textCases) {
        SCOPED_TRACE(c.name);
        // Collects the message that a skipped line may log; messages are not compared here.
        VelLogCapture capture;
        const VelSettings settings = VelSettings::fromText(c.text);
        EXPECT_EQ(text(settings.value(c.group, c.key)), c.value);
    }
}

TEST(VelSettingsTextTest, AGroupWithoutKeysExists)
{
    // Nothing but a comment follows the first header, so the header alone has to create the group.
    const VelSettings settings = VelSettings::fromText("[Empty]\n; nothing\n[Full]\nk=v\n", "empty.conf");
    EXPECT_THAT(settings.childGroups(), ElementsAre("Empty", "Full"));
    const auto empty = settings.group("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_THAT(empty->keys(), IsEmpty());
}

TEST(VelSettingsTextTest, AGroupHandleOutlivesItsSettings)
{
    std::shared_ptr<const VelSettings> group;
    {
        // The settings object is destroyed at the end of this block, so the handle must keep what
        // it needs alive by itself.
        const VelSettings settings = VelSettings::fromText("[Estrel]\nTheme=Dark\n");
        group = settings.group("Estrel");
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(text(group->value("Theme")), "Dark");
}

TEST(VelSettingsTextTest, NoSettingsAnswerNothing)
{
    // Default-constructed settings answer like those from an unreadable file, so callers can query
    // them without checking isLoaded() first.
    const VelSettings none;
    EXPECT_FALSE(none.isLoaded());
    EXPECT_EQ(none.fileName(), "");
    EXPECT_THAT(none.childGroups(), IsEmpty());
    EXPECT_THAT(none.keys(), IsEmpty());
    EXPECT_EQ(none.group("Estrel"), nullptr);
    EXPECT_FALSE(none.value("Theme").isValid());
}

} // namespace
