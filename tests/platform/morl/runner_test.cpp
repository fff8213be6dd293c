// The runner end to end: the built `morl` on the documents in data/runner, its output lines and exit status.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <velk/url.h>

#include "../../support/png_fixture.h"
#include "../../support/runner_process.h"
#include "runner_options.h"

namespace {

// Tests name their documents relative to this directory, but messages and file URLs carry it in
// full, so the tests have to build it in or strip it.
const std::string dataDir = std::string(VELK_TEST_DATA_DIR) + "/runner";

// The check is an EXPECT because ASSERT returns without a value and cannot stand in a function
// with a result. A missing program is reported and the run goes on.
VelTestRunnerOutput runMorl(const std::vector<std::string> &args)
{
    EXPECT_TRUE(std::filesystem::exists(VELK_BUILD_DIR "/platform/tools/morl/morl")) << "build the morl target first";
    return velTestRunMorl(dataDir, "", args);
}

TEST(MorlRunner, PrintsTheTreeWithTheValuesDocumentsSet)
{
    const VelTestRunnerOutput r = runMorl({"tree.morl"});
    const std::string icon = VelUrl::fromLocalFile(dataDir + "/images/x.png").toString();
    EXPECT_EQ(r.status, 0);
    // One line per object, indented by two spaces for each level, with the id after # where there
    // is one. Strings are quoted and escaped, and a property that holds an object shows it as type
    // and id.
    EXPECT_EQ(r.out, (std::vector<std::string>{
                         "Object#root a=1 b=2 z=-0 tint=#80FF0000 name=\"say \\\"hi\\\"\" icon=" + icon +
                             " nothing=undefined holder=Object#child",
                         "  Object#child on=false",
                         "    Object depth=2",
                         "  Timer#timer interval=100",
                     }));
    EXPECT_TRUE(r.err.empty()) << ::testing::PrintToString(r.err);
}

// out holds one line for each --eval. document stands last and has a default, so rows may leave it
// out.
struct EvalCase
{
    std::vector<std::string> args;
    std::vector<std::string> out;
    const char *document = "tree.morl";
};

void PrintTo(const EvalCase &c, std::ostream *out) { *out << ::testing::PrintToString(c.args); }

class MorlRunnerEval : public ::testing::TestWithParam<EvalCase>
{};

TEST_P(MorlRunnerEval, PrintsEachValueOnALine)
{
    std::vector<std::string> args = GetParam().args;
    args.push_back(GetParam().document);
    const VelTestRunnerOutput r = runMorl(args);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.err);
    EXPECT_EQ(r.out, GetParam().out);
}

// In tree.morl a starts at 1 and b follows as twice a. Setting a to 3 gives b 6; bump(2) and
// bump(3) take a from 1 to 6, so b is 12. An assignment computes its value once and ends the
// following: root.a + 10 gives 11, which stays when a becomes 2. Advances add up: 99 ms leave the
// 100 ms timer waiting, and one more fires it, which makes a 5. (1, 4) is the comma operator and
// yields 4.
INSTANTIATE_TEST_SUITE_P(Cases, MorlRunnerEval,
                         ::testing::ValuesIn(std::vector<EvalCase>{
                             {{"--eval", "b", "--eval", "child.on", "--eval", "tint", "--eval", "name"},
                              {"2", "false", "#80FF0000", "\"say \\\"hi\\\"\""}},
                             {{"--set", "root.a=3", "--eval", "[b, child.on]"}, {"[6,true]"}},
                             {{"--set", "root.b=root.a + 10", "--set", "root.a=2", "--eval", "b"}, {"11"}},
                             {{"--set", "timer.running=true", "--advance", "99", "--eval", "a"}, {"1"}},
                             {{"--set", "timer.running=true", "--advance", "99", "--advance", "1", "--eval", "a"},
                              {"5"}},
                             {{"--eval", "-0", "--eval", "1/3", "--eval", "[null, undefined, root]"},
                              {"-0", "0.3333333333333333", "[null,undefined,Object#root]"}},
                             // With nothing due the clock jumps to the end instead of stepping through 6e10 frames.
                             {{"--advance", "1e12", "--eval", "a"}, {"1"}},
                             {{"--set", "root.a=(1, 4)", "--eval", "a"}, {"4"}},
                             // --run evaluates for the effect, in order with the other actions; a comma
                             // runs both sides, as the script does.
                             {{"--run", "bump(2)", "--run", "bump(3)", "--eval", "[a, b]"}, {"[6,12]"}},
                             {{"--run", "root.a = 4, child.on = false", "--eval", "[b, child.on]"}, {"[8,false]"}},
                             {{"--run", "timer.start()", "--advance", "100", "--eval", "a"}, {"5"}},
                             {{"--set", "root.b=7", "--run", "bump(1)", "--eval", "b"}, {"7"}},
                         }));

// A zero-interval timer restarted in its own handler is due again at once, so an advance that ran
// everything due before moving the clock would never return.
TEST(MorlRunner, TimerRestartedFromItsHandlerWithZeroIntervalLetsTheAdvanceEnd)
{
    const VelTestRunnerOutput r = runMorl({"--advance", "1", "--eval", "count", "assign.morl"});
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.err);
    EXPECT_EQ(r.out, std::vector<std::string>{"2"}) << "it fires at 0 ms and at 1 ms";
}

// Keys and text reach the text input with active focus, which edits its text as a user's typing would.
const char textInputDocument[] = "text_input.morl";

// The prefix must differ from the other instantiation of this suite. In the first row Left puts
// the cursor at 4 in "hello", Backspace removes the second l, and L goes in at 3, giving "helLo"
// with the cursor at 4. Preedit text stays out of text and does not move the cursor, and an empty
// preedit clears it. The number field keeps 42 and turns down the further 0 and x, and the fixed
// field ignores both typing and Backspace. Return breaks the line in notes.
INSTANTIATE_TEST_SUITE_P(TextInput, MorlRunnerEval,
                         ::testing::ValuesIn(std::vector<EvalCase>{
                             {{"--focus", "field", "--type", "hello", "--key", "Left", "--key", "Backspace", "--key",
                               "L", "--eval", "[field.text, field.cursorPosition, shown.text]"},
                              {"[\"helLo\",4,\"5\"]"},
                              textInputDocument},
                             {{"--focus", "field", "--type", "ab", "--key", "Home", "--key", "Delete", "--key", "End",
                               "--preedit", "ka", "--eval", "[field.text, field.preeditText, field.cursorPosition]"},
                              {"[\"b\",\"ka\",1]"},
                              textInputDocument},
                             {{"--focus", "field", "--preedit", "ka", "--preedit", "", "--eval",
                               "[field.text, field.preeditText]"},
                              {"[\"\",\"\"]"},
                              textInputDocument},
                             {{"--focus", "number", "--type", "42", "--type", "0", "--type", "x", "--eval",
                               "[number.text, number.acceptableInput]"},
                              {"[\"42\",true]"},
                              textInputDocument},
                             {{"--focus", "fixed", "--type", "x", "--key", "Backspace", "--eval", "fixed.text"},
                              {"\"fixed\""},
                              textInputDocument},
                             {{"--focus", "notes", "--type", "one", "--key", "Return", "--type", "two", "--eval",
                               "[notes.text, notes.lineCount]"},
                              {"[\"one\\ntwo\",2]"},
                              textInputDocument},
                         }));

// Status 2 goes with an unusable command line or a document that cannot be read, 1 with a document
// that fails to load or an expression that fails when it runs.
struct FailureCase
{
    std::vector<std::string> args;
    int status;
    std::string firstError; // the first line on standard error; "DATA/" stands for the documents' directory
};

void PrintTo(const FailureCase &c, std::ostream *out) { *out << ::testing::PrintToString(c.args); }

class MorlRunnerFailure : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(MorlRunnerFailure, ExitsWithItsStatus)
{
    const VelTestRunnerOutput r = runMorl(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    // A failed run prints nothing on standard output, not even for an --eval that follows the
    // failing option.
    EXPECT_TRUE(r.out.empty()) << ::testing::PrintToString(r.out);
    ASSERT_FALSE(r.err.empty());
    std::string first = r.err.front();
    // Makes the expected text independent of where the data directory lies.
    if (first.starts_with(dataDir))
        first = "DATA" + first.substr(dataDir.size());
    EXPECT_EQ(first, GetParam().firstError);
    if (GetParam().status == 2) {
        const std::vector<std::string> usage = velTestLines(velMorlRunnerUsage);
        // At least one line must come before the usage. The check also keeps end() - usage.size()
        // from pointing before begin().
        ASSERT_GT(r.err.size(), usage.size());
        EXPECT_EQ(std::vector<std::string>(r.err.end() - usage.size(), r.err.end()), usage)
            << "the usage ends the message";
    }
}

// The same option can fail either way: text that does not parse gives 2, text that parses but
// fails when evaluated gives 1. Columns count from 1: "a +" has three characters, so its end is
// column 4. For --set they count from the start of the whole ID.PROP=EXPR, which puts the `)`
// after "root.a=1" at column 9. A line break in the option's text is shown escaped, so the message
// stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, MorlRunnerFailure,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {{"error.morl"}, 1, "DATA/error.morl:5:5: Cannot assign to non-existent property \"colour\""},
        {{"required.morl"}, 1, "DATA/required.morl:3:1: Required property count was not initialized"},
        {{}, 2, "morl: no document given"},
        {{"--advance", "soon", "tree.morl"}, 2, "morl: --advance needs a number of milliseconds, not \"soon\""},
        {{"--bogus", "tree.morl"}, 2, "morl: unknown option --bogus"},
        {{"--set", "nobody.a=1", "tree.morl"},
         2,
         "morl: --set needs ID.PROP=EXPR with an id of the document, not \"nobody.a=1\""},
        {{"--eval", "a +", "tree.morl"}, 2, "morl: --eval \"a +\": column 4: Unexpected end of input"},
        {{"--eval", "a +\n  )", "tree.morl"}, 2, "morl: --eval \"a +\\n  )\": line 2, column 3: Unexpected token `)`"},
        {{"--eval", "missing", "tree.morl"}, 1, "morl: --eval \"missing\": missing is not defined"},
        {{"--run", "bump(", "tree.morl"}, 2, "morl: --run \"bump(\": column 6: Unexpected end of input"},
        {{"--run", "nobody()", "tree.morl"}, 1, "morl: --run \"nobody()\": nobody is not defined"},
        {{"--run", "root.a = 1", "--pixel-ratio", "0", "tree.morl"},
         2,
         "morl: --pixel-ratio needs a finite number above 0, not \"0\""},
        // The value of --set is one expression: text that closes it early is not run as a second assignment.
        {{"--set", "root.a=1), (root.b = 99", "--eval", "b", "tree.morl"},
         2,
         "morl: --set \"root.a=1), (root.b = 99\": column 9: Unexpected token `)`"},
        {{"--set", "root.a=1, root.b = 99", "tree.morl"},
         2,
         "morl: --set \"root.a=1, root.b = 99\": column 9: Unexpected token `,`"},
        {{"--set", "root.a==1", "tree.morl"},
         2,
         "morl: --set \"root.a==1\": column 1: Expected an assignment `TARGET = VALUE`"},
        {{"--set", "root.a=[1]", "tree.morl"}, 1, "morl: --set \"root.a=[1]\": Unable to assign array to real"},
        {{"--set", "root.fixed=4", "assign.morl"},
         1,
         "morl: --set \"root.fixed=4\": TypeError: Cannot assign to read-only property 'fixed'"},
        {{"--set", "root.nothere=4", "tree.morl"},
         1,
         "morl: --set \"root.nothere=4\": TypeError: Cannot assign to non-existent property 'nothere'"},
        {{"--style", "No.Such", "tree.morl"},
         2,
         "morl: --style \"No.Such\": module \"VelkSkiv.Controls.No.Such\" is not installed"},
        {{"--style", "", "tree.morl"}, 2, "morl: --style needs the name of a style"},
        {{"missing.morl"}, 2, "morl: no such document missing.morl"},
        {{"."}, 2, "morl: cannot read document .: Is a directory"},
        {{"/dev/null"}, 2, "morl: cannot read document /dev/null: Not a regular file"},
        {{"--press", "nobody", "tree.morl"}, 2, "morl: no object with the id \"nobody\""},
        {{"--press", "root", "tree.morl"}, 2, "morl: --press \"root\": cannot press Object#root: it is not an item"},
    }));

// A NUL or broken UTF-8 from a document must not reach the output raw: it would cut or garble the line.
TEST(MorlRunner, EscapesBytesThatWouldBreakTheOutput)
{
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("velk-morl-bytes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the runner reads it. The literal is split after \x80 because the c that follows is a
    // hex digit and would join the escape. The NULs and the line break are written as script
    // escapes, while 0x80 and 0xFF go into the file as raw bytes.
    std::ofstream(directory / "bytes.morl") << "import VelkMorl\nObject {\n"
                                               "    property string text: \"a\\u0000b\x80"
                                               "c\"\n"
                                               "    property url link: \"velres:/a\\u0000b\\nc\xFF\"\n}\n";
    const VelTestRunnerOutput tree = velTestRunMorl(directory.string(), "", {"bytes.morl"});
    const VelTestRunnerOutput values = velTestRunMorl(directory.string(), "", {"--eval", "[text, link]", "bytes.morl"});
    std::filesystem::remove_all(directory);
    EXPECT_EQ(tree.status, 0) << ::testing::PrintToString(tree.err);
    // In the string the lone 0x80 becomes U+FFFD, the replacement character, while the URL is
    // percent-encoded and so keeps its odd byte as %FF.
    EXPECT_EQ(tree.out, std::vector<std::string>{"Object text=\"a\\u0000b\\ufffdc\" link=velres:/a%00b%0Ac%FF"});
    EXPECT_EQ(values.out, std::vector<std::string>{"[\"a\\u0000b\\ufffdc\",velres:/a%00b%0Ac%FF]"});
}

// Windows, and items without one, take the ratio; an image shows the variant that suits it. Each variant here
// is one pixel taller than twice the base, so that the implicit height tells which file is shown.
TEST(MorlRunner, PixelRatioIsTheWindowsAndImagesFollowIt)
{
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("velk-morl-ratio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    ASSERT_TRUE(velTestWritePng((directory / "dot.png").string(), 8, 8));
    // At two pixels per unit this file is 18 / 2 = 9 high, against 8 for the base file.
    ASSERT_TRUE(velTestWritePng((directory / "dot@2x.png").string(), 16, 18));
    std::ofstream(directory / "window.morl") << "import VelkSkiv\nimport VelkSkiv.Window\n"
                                                "Window { id: win; Image { id: dot; source: \"dot.png\" } }\n";
    std::ofstream(directory / "item.morl") << "import VelkSkiv\nItem { Image { id: dot; source: \"dot.png\" } }\n";
    // Ratios 1.5, 2 and 3 pick the 2x file and give height 9, while 1 and 0.5 keep the base and
    // give 8. The source width is 16 / 2 = 8, the same as the base. In the third row the ratio
    // follows an action and still applies. item.morl has no Window, so its row asks only for the
    // height.
    const struct
    {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--eval", "[win.devicePixelRatio, dot.implicitHeight]", "window.morl"}, "[1,8]"},
        {{"--pixel-ratio", "2", "--eval", "[win.devicePixelRatio, dot.implicitHeight, dot.sourceSize.width]",
          "window.morl"},
         "[2,9,8]"},
        {{"--set", "dot.visible=false", "--pixel-ratio", "1.5", "--eval", "[win.devicePixelRatio, dot.implicitHeight]",
          "window.morl"},
         "[1.5,9]"},
        {{"--pixel-ratio", "0.5", "--eval", "dot.implicitHeight", "window.morl"}, "8"},
        {{"--pixel-ratio", "3", "--eval", "dot.implicitHeight", "item.morl"}, "9"},
    };
    std::vector<VelTestRunnerOutput> runs;
    for (const auto &c : cases)
        runs.push_back(velTestRunMorl(directory.string(), "", c.args));
    // A script cannot change the ratio: the assignment parses but fails when it runs, hence status
    // 1.
    const VelTestRunnerOutput readOnly =
        velTestRunMorl(directory.string(), "", {"--run", "win.devicePixelRatio = 2", "window.morl"});
    // The runs are finished by now, and the checks below need only their captured output.
    std::filesystem::remove_all(directory);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(cases[i].args));
        EXPECT_EQ(runs[i].status, 0) << ::testing::PrintToString(runs[i].err);
        EXPECT_EQ(runs[i].out, std::vector<std::string>{cases[i].out});
    }
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.err, std::vector<std::string>{"morl: --run \"win.devicePixelRatio = 2\": TypeError: Cannot "
                                                     "assign to read-only property 'devicePixelRatio'"});
}

// When asked for, the usage goes to standard output with status 0; after a bad command line it
// goes to standard error with status 2.
TEST(MorlRunner, HelpDescribesTheLineFormat)
{
    const VelTestRunnerOutput r = runMorl({"--help"});
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.out.empty());
    EXPECT_TRUE(r.out.front().starts_with("usage: morl"));
}

} // namespace
