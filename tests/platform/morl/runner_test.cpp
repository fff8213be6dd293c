// The runner end to end: the built `morl` on the documents in data/runner, its output lines and exit status.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include <velk/url.h>

namespace {

struct RunResult
{
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        out.push_back(line);
    return out;
}

std::string quoted(const std::string &arg)
{
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

const std::string dataDir = std::string(VELK_TEST_DATA_DIR) + "/runner";

RunResult runMorl(const std::vector<std::string> &args)
{
    const std::string binary = std::string(VELK_BUILD_DIR) + "/platform/tools/morl/morl";
    EXPECT_TRUE(std::filesystem::exists(binary)) << "build the morl target first";
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("velk-morl-runner-" + std::to_string(::getpid()) + ".err");
    std::string command = "cd " + quoted(dataDir) + " && " + quoted(binary);
    for (const std::string &arg : args)
        command += ' ' + quoted(arg);
    command += " 2>" + quoted(errFile.string());
    RunResult result;
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            out.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    std::filesystem::remove(errFile);
    result.out = lines(out);
    result.err = lines(err.str());
    return result;
}

TEST(MorlRunner, PrintsTheTreeWithTheValuesDocumentsSet)
{
    const RunResult r = runMorl({"tree.morl"});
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
    const RunResult r = runMorl(args);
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
    const RunResult r = runMorl(GetParam().args);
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
    const RunResult r = runMorl({"--help"});
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.out.empty());
    EXPECT_TRUE(r.out.front().starts_with("usage: morl"));
}

} // namespace
