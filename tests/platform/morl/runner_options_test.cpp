// The runner's command line: what each form gives, and the message for each bad form.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runner_options.h"

namespace {

using Kind = VelMorlRunnerAction::Kind;

// An action as the parser should give it: the numbers are those it read (the milliseconds in x).
struct ExpectedAction
{
    // Not explicit, so that table rows can be plain braces. Numbers left out are 0 and are
    // compared too: an action that takes no numbers must come out of the parser with x and y at 0.
    ExpectedAction(Kind kind, std::string argument = {}, std::string pair = {}, double x = 0, double y = 0)
        : kind(kind), argument(std::move(argument)), pair(std::move(pair)), x(x), y(y)
    {}
    Kind kind;
    std::string argument;
    std::string pair;
    double x;
    double y;
};

struct GoodCase
{
    std::vector<std::string> args; // before the document "doc.morl"
    std::vector<ExpectedAction> actions;
    // Unset means that the parser must leave its own ratio unset, not fill in a default.
    std::optional<double> pixelRatio = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodCase; without it a failing case would be shown as raw bytes.
void PrintTo(const GoodCase &c, std::ostream *out) { *out << ::testing::PrintToString(c.args); }

class RunnerOptionsGood : public ::testing::TestWithParam<GoodCase>
{};

TEST_P(RunnerOptionsGood, GivesTheActionsInOrder)
{
    std::vector<std::string> args = GetParam().args;
    args.push_back("doc.morl");
    const VelMorlRunnerParse parse = velMorlParseRunnerOptions(args);
    ASSERT_EQ(parse.error, "");
    EXPECT_EQ(parse.options.file, "doc.morl");
    EXPECT_EQ(parse.options.pixelRatio, GetParam().pixelRatio);
    const std::vector<VelMorlRunnerAction> &actions = parse.options.actions;
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(actions.size(), GetParam().actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(actions[i].option);
        const ExpectedAction &expected = GetParam().actions[i];
        EXPECT_EQ(actions[i].kind, expected.kind);
        // Argument and pair keep the text as given, white space included: " 16 " stays as it is
        // while milliseconds becomes 16.
        EXPECT_EQ(actions[i].argument, expected.argument);
        EXPECT_EQ(actions[i].pair, expected.pair);
        EXPECT_EQ(expected.kind == Kind::Advance ? actions[i].milliseconds : actions[i].x, expected.x);
        EXPECT_EQ(actions[i].y, expected.y);
    }
}

// Rows list the actions in command-line order, repeats included. An empty value is accepted by
// --run and --preedit, and a key may be a name, a space or a character of two or three UTF-8
// bytes. Numbers may take forms such as 1e2 for 100, .5 for 0.5 and 0x10 for 16.
INSTANTIATE_TEST_SUITE_P(
    Forms, RunnerOptionsGood,
    ::testing::ValuesIn(std::vector<GoodCase>{
        {{"--run", "menu.open()", "--set", "a.b=1", "--run", ""},
         {{Kind::Run, "menu.open()"}, {Kind::Set, "a.b=1"}, {Kind::Run, ""}}},
        {{"--pointer", "knob", "10,-2.5", "--press", "knob", "--pointer", "knob", "1e2,.5", "--release", "knob"},
         {{Kind::Pointer, "knob", "10,-2.5", 10, -2.5},
          {Kind::Press, "knob"},
          {Kind::Pointer, "knob", "1e2,.5", 100, 0.5},
          {Kind::Release, "knob"}}},
        // The script's own number forms, white space around them included.
        {{"--wheel", "list", "0, -120", "--wheel", "list", "0x10,-0", "--advance", " 16 "},
         {{Kind::Wheel, "list", "0, -120", 0, -120},
          {Kind::Wheel, "list", "0x10,-0", 16, -0.0},
          {Kind::Advance, " 16 ", {}, 16}}},
        {{"--key", "Tab", "--key", "Backtab", "--key", "PageDown", "--key", "a", "--key", " ", "--key", "\xC3\xA9",
          "--key", "\xE2\x82\xAC"},
         {{Kind::Key, "Tab"},
          {Kind::Key, "Backtab"},
          {Kind::Key, "PageDown"},
          {Kind::Key, "a"},
          {Kind::Key, " "},
          {Kind::Key, "\xC3\xA9"},
          {Kind::Key, "\xE2\x82\xAC"}}},
        // Text that looks like an option is the value of the option before it.
        {{"--type", "--unfocus", "--preedit", "", "--preedit", "ka", "--unfocus", "--focus", "field"},
         {{Kind::Type, "--unfocus"},
          {Kind::Preedit, ""},
          {Kind::Preedit, "ka"},
          {Kind::Unfocus, ""},
          {Kind::Focus, "field"}}},
        // The ratio is a setting: it may stand among the actions and is no action itself.
        {{"--pixel-ratio", "2"}, {}, 2},
        {{"--hover", "a", "--pixel-ratio", "1.5", "--unhover", "a"}, {{Kind::Hover, "a"}, {Kind::Unhover, "a"}}, 1.5},
        {{"--pixel-ratio", "0.25"}, {}, 0.25},
    }));

// Unlike in GoodCase, args is the whole command line. Rows whose option runs out of values end
// there, without a document.
struct BadCase
{
    std::vector<std::string> args;
    std::string error;
};

void PrintTo(const BadCase &c, std::ostream *out) { *out << ::testing::PrintToString(c.args); }

class RunnerOptionsBad : public ::testing::TestWithParam<BadCase>
{};

// Only the message is compared; what the parser leaves in its options after an error is not
// checked.
TEST_P(RunnerOptionsBad, NamesTheOptionAndTheText)
{
    EXPECT_EQ(velMorlParseRunnerOptions(GetParam().args).error, GetParam().error);
}

// Two wordings are kept apart: "option --run needs" when the command line ends too early, and
// "--pointer needs" when the text is there but cannot be used. 1e400 is beyond the range of a
// double, so it counts as not finite. Empty or blank text is refused, not read as 0, and --type
// refuses the empty text that --preedit accepts. A second --pixel-ratio is an error even with the
// same value.
INSTANTIATE_TEST_SUITE_P(
    Forms, RunnerOptionsBad,
    ::testing::ValuesIn(std::vector<BadCase>{
        {{"--run"}, "option --run needs a value"},
        {{"--pointer", "knob"}, "option --pointer needs an id and X,Y"},
        {{"--wheel"}, "option --wheel needs an id and DX,DY"},
        {{"--pointer", "knob", "10", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \"10\""},
        {{"--pointer", "knob", "10,", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \"10,\""},
        {{"--pointer", "knob", ",5", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \",5\""},
        {{"--pointer", "knob", "1,2,3", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \"1,2,3\""},
        {{"--pointer", "knob", "10px,5", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \"10px,5\""},
        {{"--pointer", "knob", "NaN,0", "doc.morl"}, "--pointer needs X,Y, two finite numbers, not \"NaN,0\""},
        {{"--wheel", "list", "0,Infinity", "doc.morl"}, "--wheel needs DX,DY, two finite numbers, not \"0,Infinity\""},
        {{"--wheel", "list", "0,1e400", "doc.morl"}, "--wheel needs DX,DY, two finite numbers, not \"0,1e400\""},
        {{"--wheel", "list", " , ", "doc.morl"}, "--wheel needs DX,DY, two finite numbers, not \" , \""},
        {{"--type", "", "doc.morl"}, "--type needs the text to commit"},
        {{"--pixel-ratio", "0", "doc.morl"}, "--pixel-ratio needs a finite number above 0, not \"0\""},
        {{"--pixel-ratio", "-2", "doc.morl"}, "--pixel-ratio needs a finite number above 0, not \"-2\""},
        {{"--pixel-ratio", "Infinity", "doc.morl"}, "--pixel-ratio needs a finite number above 0, not \"Infinity\""},
        {{"--pixel-ratio", "", "doc.morl"}, "--pixel-ratio needs a finite number above 0, not \"\""},
        {{"--pixel-ratio", "2x", "doc.morl"}, "--pixel-ratio needs a finite number above 0, not \"2x\""},
        {{"--pixel-ratio", "2", "--pixel-ratio", "2", "doc.morl"}, "--pixel-ratio can be given only once"},
        {{"--pixel-ratio"}, "option --pixel-ratio needs a value"},
        {{"--advance", "-1", "doc.morl"}, "--advance needs a number of milliseconds, not \"-1\""},
        {{"--advance", "", "doc.morl"}, "--advance needs a number of milliseconds, not \"\""},
    }));

} // namespace
