// The built `morlc` end to end: what it writes for a document, and how it refuses bad documents and usage.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/compiled_unit.h>
#include <velk/morl/parser.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison in the caller.
std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case works in a fresh directory, and run() starts the built tool there through the shell.
class Morlc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // Runs morlc in the directory: its exit status and the lines of its standard error.
    int run(const std::string &arguments, std::vector<std::string> &errors) const
    {
        const std::string binary = std::string(VELK_BUILD_DIR) + "/platform/tools/morlc/morlc";
        // Changing into the directory lets the cases use bare file names, which the expected
        // messages then repeat. The arguments are left unquoted so that the shell splits them into
        // words.
        const std::string command =
            "cd '" + directory.string() + "' && '" + binary + "' " + arguments + " 2>stderr.txt";
        const int status = std::system(command.c_str());
        std::istringstream text(readAll(directory / "stderr.txt"));
        errors.clear();
        // getline drops the line breaks and yields no empty line after the last one, so expected
        // errors list just the printed lines.
        for (std::string line; std::getline(text, line);)
            errors.push_back(line);
        // std::system gives a wait status, not an exit code: on Linux, exit code 2 arrives as 512.
        // Anything but a normal exit becomes -1, which no case expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // One folder per process and case: ctest runs the cases side by side.
    fs::path directory = fs::temp_directory_path() / ("velk-morlc-" + std::to_string(::getpid()) + '-' +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(Morlc, WritesTheUnitOfTheDocument)
{
    const std::string source = "import MorlTest\nItem {\n    width: 2 * height\n    onWidthChanged: height = 1\n}\n";
    std::ofstream(directory / "Box.morl") << source;
    std::vector<std::string> errors;
    ASSERT_EQ(run("Box.morl -o Box.unit --cpp Box.cpp --symbol box --url velres:/velk.dev/test/Box.morl", errors), 0);
    EXPECT_TRUE(errors.empty());
    const std::string unit = readAll(directory / "Box.unit");
    const VelMorlParseResult parsed = velMorlParse(source, "Box.morl");
    ASSERT_TRUE(parsed.ok());
    // The expected bytes come from parsing the same source in this process, so the tool must write
    // exactly what the library writes. The --url value is looked for in the C++ source instead,
    // under the symbol with "_url" appended.
    const std::vector<unsigned char> expected = velMorlWriteCompiledUnit(*parsed.document);
    EXPECT_EQ(unit, std::string(expected.begin(), expected.end()));
    EXPECT_NE(readAll(directory / "Box.cpp").find("box_url[] = \"velres:/velk.dev/test/Box.morl\""), std::string::npos);
}

// An operator chain of any length compiles: the unit reads back, and the binding has its native function.
TEST_F(Morlc, CompilesLongOperatorChains)
{
    std::string chain = "a";
    // Appends 99999 operators in turn, giving "a + a - 1 + a" and so on. Code that recursed once
    // per operator would need as many nested calls.
    for (int i = 1; i < 100000; ++i)
        chain += i % 2 ? " + a" : " - 1";
    const std::string source = "import MorlTest\nItem {\n    property real a: 1\n    width: " + chain + "\n}\n";
    std::ofstream(directory / "Long.morl") << source;
    std::vector<std::string> errors;
    ASSERT_EQ(run("Long.morl -o Long.unit --cpp Long.cpp --symbol long_chain", errors), 0);
    EXPECT_TRUE(errors.empty());
    const std::string unit = readAll(directory / "Long.unit");
    // The span only refers to the bytes held by `unit`, which therefore has to outlive the read.
    const VelMorlParseResult read = velMorlReadCompiledUnit(
        std::span(reinterpret_cast<const unsigned char *>(unit.data()), unit.size()), "Long.morl");
    EXPECT_TRUE(read.ok());
    EXPECT_NE(readAll(directory / "Long.cpp").find("&binding1}"), std::string::npos);
}

// One command line that must fail, with its exit status and its complete standard error, line by
// line.
struct FailureCase
{
    const char *name;
    const char *arguments;
    int status;
    std::vector<std::string> errors;
};

// Status 1 stands for a document or output that cannot be handled, with one message; status 2
// stands for wrong usage, with the usage line after the message.
const FailureCase failureCases[] = {
    {"syntax error", "Bad.morl -o Bad.unit --cpp Bad.cpp --symbol bad", 1, {"Bad.morl:3:1: Unexpected token `}`"}},
    // The engine reports such a cast with the same message when it loads the document.
    {"cast to an undeclared qualifier",
     "BadCast.morl -o Bad.unit --cpp Bad.cpp --symbol bad",
     1,
     {"BadCast.morl:3:23: N.Item is not a type"}},
    {"missing document",
     "None.morl -o None.unit --cpp None.cpp --symbol none",
     1,
     {"morlc: cannot read 'None.morl': No such file or directory"}},
    {"directory as document",
     "Folder -o Bad.unit --cpp Bad.cpp --symbol bad",
     1,
     {"morlc: cannot read 'Folder': Is a directory"}},
    {"device as document",
     "/dev/null -o Bad.unit --cpp Bad.cpp --symbol bad",
     1,
     {"morlc: cannot read '/dev/null': Not a regular file"}},
    // The unit is written only together with its C++ source.
    {"C++ output in a missing folder",
     "Good.morl -o Good.unit --cpp None/Good.cpp --symbol good",
     1,
     {"morlc: cannot write 'None/Good.cpp': No such file or directory"}},
    {"C++ output over a folder",
     "Good.morl -o Good.unit --cpp Folder --symbol good",
     1,
     {"morlc: cannot write 'Folder': Is a directory"}},
    {"no arguments",
     "",
     2,
     {"morlc: a document, -o, --cpp and --symbol are required",
      "usage: morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]"}},
    {"symbol not an identifier",
     "Bad.morl -o Bad.unit --cpp Bad.cpp --symbol 2bad",
     2,
     {"morlc: the symbol '2bad' is not an identifier",
      "usage: morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]"}},
    {"two documents",
     "Bad.morl Other.morl -o Bad.unit --cpp Bad.cpp --symbol bad",
     2,
     {"morlc: unexpected argument 'Other.morl'",
      "usage: morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]"}},
    {"option without value",
     "Bad.morl -o Bad.unit --cpp Bad.cpp --symbol",
     2,
     {"morlc: --symbol needs a value", "usage: morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]"}},
};

// All cases share one directory, so a file wrongly written by one case also fails the cases after
// it; the first trace in the output names the culprit.
TEST_F(Morlc, RefusesBadDocumentsAndUsageWithoutWriting)
{
    std::ofstream(directory / "Bad.morl") << "Item {\n    x: 1 +\n}\n";
    // A valid document, so that its cases can fail only over their C++ output.
    std::ofstream(directory / "Good.morl") << "Item {}\n";
    std::ofstream(directory / "BadCast.morl")
        << "import MorlTest as M\nM.Item {\n    other: control as N.Item\n    control: other as M.Itme\n}\n";
    // Serves both as a document that is a directory and as an output path that is already taken by
    // one.
    fs::create_directory(directory / "Folder");
    for (const FailureCase &c : failureCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        EXPECT_EQ(run(c.arguments, errors), c.status);
        EXPECT_EQ(errors, c.errors);
        // Good.unit is in the list because its document compiles and only the C++ output fails;
        // the unit must not remain on its own.
        for (const char *output : {"Bad.unit", "Bad.cpp", "None.unit", "None.cpp", "Good.unit"})
            EXPECT_FALSE(fs::exists(directory / output)) << output;
        // A refused run must not leave temporary files either.
        for (const fs::directory_entry &entry : fs::directory_iterator(directory))
            EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
}

} // namespace
