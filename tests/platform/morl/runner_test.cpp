// The runner end to end: the built `morl` on the documents in data/runner, its output lines and exit status.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <velk/url.h>

#include "../../support/runner_process.h"

namespace {

const std::string dataDir = std::string(VELK_TEST_DATA_DIR) + "/runner";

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
    EXPECT_EQ(r.out, (std::vector<std::string>{
                         "Object#root a=1 b=2 z=-0 tint=#80FF0000 name=\"say \\\"hi\\\"\" icon=" + icon +
                             " nothing=undefined holder=Object#child",
                         "  Object#child on=false",
                         "    Object depth=2",
                         "  Timer#timer interval=100",
                     }));
    EXPECT_TRUE(r.err.empty()) << ::testing::PrintToString(r.err);
}

struct EvalCase
{
    std::vector<std::string> args;
    std::vector<std::string> out;
};

void PrintTo(const EvalCase &c, std::ostream *out)
{
    *out << ::testing::PrintToString(c.args);
}

class MorlRunnerEval : public ::testing::TestWithParam<EvalCase>
{
};

TEST_P(MorlRunnerEval, PrintsEachValueOnALine)
{
    std::vector<std::string> args = GetParam().args;
    args.push_back("tree.morl");
    const VelTestRunnerOutput r = runMorl(args);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(r.err);
    EXPECT_EQ(r.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MorlRunnerEval,
    ::testing::ValuesIn(std::vector<EvalCase>{
        {{"--eval", "b", "--eval", "child.on", "--eval", "tint", "--eval", "name"}, {"2", "false", "#80FF0000", "\"say \\\"hi\\\"\""}},
        {{"--set", "root.a=3", "--eval", "[b, child.on]"}, {"[6,true]"}},
        {{"--set", "root.b=root.a + 10", "--set", "root.a=2", "--eval", "b"}, {"11"}},
        {{"--set", "timer.running=true", "--advance", "99", "--eval", "a"}, {"1"}},
        {{"--set", "timer.running=true", "--advance", "99", "--advance", "1", "--eval", "a"}, {"5"}},
        {{"--eval", "-0", "--eval", "1/3", "--eval", "[null, undefined, root]"}, {"-0", "0.3333333333333333", "[null,undefined,Object#root]"}},
    }));

struct FailureCase
{
    std::vector<std::string> args;
    int status;
    std::string firstError; // the first line on standard error; "DATA/" stands for the documents' directory
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << ::testing::PrintToString(c.args);
}

class MorlRunnerFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(MorlRunnerFailure, ExitsWithItsStatus)
{
    const VelTestRunnerOutput r = runMorl(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_TRUE(r.out.empty()) << ::testing::PrintToString(r.out);
    ASSERT_FALSE(r.err.empty());
    std::string first = r.err.front();
    if (first.starts_with(dataDir))
        first = "DATA" + first.substr(dataDir.size());
    EXPECT_EQ(first, GetParam().firstError);
    if (GetParam().status == 2) {
        EXPECT_TRUE(r.err.back().starts_with("ACTION: ")) << "the usage ends the message";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MorlRunnerFailure,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {{"error.morl"}, 1, "DATA/error.morl:5:5: Cannot assign to non-existent property \"colour\""},
        {{"required.morl"}, 1, "DATA/required.morl:3:1: Required property count was not initialized"},
        {{}, 2, "morl: no document given"},
        {{"--advance", "soon", "tree.morl"}, 2, "morl: --advance needs a number of milliseconds, not \"soon\""},
        {{"--bogus", "tree.morl"}, 2, "morl: unknown option --bogus"},
        {{"--set", "nobody.a=1", "tree.morl"}, 2,
         "morl: --set needs ID.PROP=EXPR with an id of the document, not \"nobody.a=1\""},
        {{"--eval", "a +", "tree.morl"}, 2, "morl: Unexpected end of input"},
        {{"--eval", "missing", "tree.morl"}, 1, "morl: missing is not defined"},
        {{"missing.morl"}, 2, "morl: no such document missing.morl"},
        {{"--press", "nobody", "tree.morl"}, 2, "morl: no object with the id \"nobody\""},
    }));

TEST(MorlRunner, HelpDescribesTheLineFormat)
{
    const VelTestRunnerOutput r = runMorl({"--help"});
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.out.empty());
    EXPECT_TRUE(r.out.front().starts_with("usage: morl"));
}

} // namespace
