/*
 * Checks packed resources from both ends. The first test reads sets linked into this binary
 * through VelResource and compares them byte for byte with their source files. The others run the
 * velrcc tool as a separate process in a fresh temporary directory and judge it by exit status,
 * messages and the files it leaves. The statuses expected are 0 for success, 1 for input or output
 * that cannot be used and 2 for a wrong command line.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include <velk/resource.h>

namespace fs = std::filesystem;

namespace {

// Opens in binary mode so that no bytes are translated. A file that cannot be opened is recorded
// as a failure, but the test goes on with an empty string.
std::string diskFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sets that velk_add_resources packed into this binary at build time (see extra.cmake).
TEST(ResourceCompiler, BuiltInSetsReadBackAsTheirSources)
{
    const fs::path data = fs::path(VELK_TEST_DATA_DIR) / "resources";
    // A resource path need not mirror its source: docs/deep/leaf.txt is found below docs/deep/a/b.
    // The same empty file appears under two names, and one row uses the velres: form.
    const std::pair<const char *, fs::path> files[] = {
        {":/core-test/readme.txt", data / "readme.txt"},
        {":/core-test/docs/guide.txt", data / "docs/guide.txt"},
        {":/core-test/docs/deep/a/b/leaf.txt", data / "docs/deep/leaf.txt"},
        {":/core-test/empty/plain.txt", data / "empty.txt"},
        {":/core-test/empty/packed.txt", data / "empty.txt"},
        {"velres:/core-test/binary.bin", data / "binary.bin"},
        {":/core-test/large.txt", VELK_CORE_TEST_LARGE_FILE},
    };
    for (const auto &[resource, source] : files) {
        SCOPED_TRACE(resource);
        std::string contents;
        ASSERT_TRUE(VelResource::read(resource, &contents));
        EXPECT_EQ(contents, diskFile(source));
    }
    // Guards the test data: the large file must exceed 1 << 20 = 1048576 bytes, or its row above
    // would prove nothing about big files.
    EXPECT_GT(diskFile(VELK_CORE_TEST_LARGE_FILE).size(), 1u << 20);
    // Lists direct entries only, sorted by name, with files and directories mixed.
    EXPECT_EQ(VelResource::entryList(":/core-test"),
              (std::vector<std::string>{"binary.bin", "docs", "empty", "large.txt", "readme.txt"}));
    // No file names this directory by itself; it exists because leaf.txt lies below it.
    EXPECT_TRUE(VelResource::isDirectory(":/core-test/docs/deep/a/b"));
}

// Gives each test its own directory and a way to run the tool in it. The directory is removed
// afterwards with all that the tool left there.
class Velrcc : public ::testing::Test
{
protected:
    struct Run
    {
        // The tool's exit code, or -1 when it did not exit normally.
        int status;
        std::string output; // standard error and standard output together
    };

    void SetUp() override
    {
        // An array and not a pointer to the literal, because mkdtemp writes the final name over
        // the X characters.
        char pattern[] = "/tmp/velk-velrcc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const fs::path &relative, const std::string &contents) const
    {
        // Creates missing directories first, so "src/b.txt" works in an empty directory. The
        // stream below is a temporary and closes at the end of its statement, so the contents are
        // on disk before the tool starts.
        fs::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative, std::ios::binary) << contents;
    }

    // The arguments pass through the shell, which splits them at spaces; 2>&1 sends the error
    // messages into the same pipe.
    Run velrcc(const std::string &arguments) const
    {
        const std::string command = std::string(VELK_BUILD_DIR "/platform/tools/velrcc/velrcc ") + arguments + " 2>&1";
        FILE *pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        Run run{-1, {}};
        char buffer[4096];
        // Reads until the tool closes its end. Closing the pipe earlier could cut the tool off in
        // the middle of its output.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose returns a wait status, not the exit code, so the code has to be extracted before
        // it can be compared with 1 or 2.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string standardArguments() const
    {
        return "--name test_set -o " + (dir / "out.cpp").string() + " " + (dir / "m.manifest").string();
    }

    fs::path dir;
};

TEST_F(Velrcc, InputErrorsAreLocatedAndWriteNothing)
{
    struct Case
    {
        const char *what;
        const char *manifest;
        std::vector<std::string> messages; // after "<manifest>:", in this order
    };
    const Case cases[] = {
        {"missing source file",
         "/a.txt a.txt plain\n/b.txt missing.txt packed\n",
         {"2: cannot read source file 'missing.txt': No such file or directory"}},
        {"source is a directory", "/sub sub plain\n", {"1: cannot read source file 'sub': Is a directory"}},
        {"source is a device",
         "/null /dev/null plain\n",
         {"1: cannot read source file '/dev/null': Not a regular file"}},
        {"duplicate resource path",
         "/a/b.txt a.txt plain\n# comment\n/a//b.txt a.txt packed\n",
         {"3: duplicate resource path '/a/b.txt'"}},
        {"file below a file",
         "/a a.txt plain\n/a/b a.txt plain\n",
         {"2: '/a' is a file, so '/a/b' cannot lie below it"}},
        {"path naming no file", "/ a.txt plain\n", {"1: resource path '/' names no file"}},
        {"unknown packing", "/a a.txt zip\n", {"1: unknown packing 'zip': expected 'packed' or 'plain'"}},
        {"too few fields", "/a a.txt\n", {"1: expected 'RESOURCE-PATH SOURCE-FILE packed|plain'"}},
        {"too many fields", "/a a.txt plain extra\n", {"1: expected 'RESOURCE-PATH SOURCE-FILE packed|plain'"}},
        {"every error, in line order",
         "/a a.txt zip\n\n/b missing.txt plain\n/c a.txt\n",
         {"1: unknown packing 'zip'", "3: cannot read source file 'missing.txt'", "4: expected"}},
    };
    write("a.txt", "a");
    fs::create_directory(dir / "sub");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write("m.manifest", c.manifest);
        const Run run = velrcc(standardArguments());
        EXPECT_EQ(run.status, 1) << run.output;
        std::size_t at = 0;
        for (const std::string &message : c.messages) {
            // Each search starts where the last message was found, which enforces their order.
            // After a miss the position is npos, so later messages fail too.
            at = run.output.find((dir / "m.manifest").string() + ":" + message, at);
            EXPECT_NE(at, std::string::npos) << message << " in:\n" << run.output;
        }
        EXPECT_FALSE(fs::exists(dir / "out.cpp"));
    }
}

TEST_F(Velrcc, BadUsageExitsWithTwo)
{
    // The manifest exists and is readable, so the arguments alone can cause the failures below.
    write("m.manifest", "");
    const std::string out = (dir / "out.cpp").string(), manifest = (dir / "m.manifest").string();
    // In turn: no name, no output, no manifest, a name starting with a digit, a second manifest,
    // -o without a value and an unknown option.
    for (const std::string &arguments : std::vector<std::string>{
             "-o " + out + " " + manifest, "--name s " + manifest, "--name s -o " + out,
             "--name 9lives -o " + out + " " + manifest, "--name s -o " + out + " " + manifest + " second",
             "--name s -o", "--frobnicate --name s -o " + out + " " + manifest}) {
        SCOPED_TRACE(arguments);
        const Run run = velrcc(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("usage: velrcc"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(out));
    }
    // The command line is correct here, so an unreadable manifest counts as an input error with
    // status 1, not 2.
    const Run missing = velrcc("--name s -o " + out + " " + (dir / "none.manifest").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("cannot read manifest"), std::string::npos) << missing.output;
}

TEST_F(Velrcc, OutputIsWrittenOnlyTogetherWithItsDepfile)
{
    write("a.txt", "a");
    write("m.manifest", "/a a.txt plain\n");
    // The directory "none" does not exist, so the depfile cannot be written although the output
    // could be.
    const Run run = velrcc(standardArguments() + " --depfile " + (dir / "none" / "out.d").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot write '" + (dir / "none" / "out.d").string() + "'"), std::string::npos)
        << run.output;
    std::vector<fs::path> left(fs::directory_iterator(dir), fs::directory_iterator{});
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{dir / "a.txt", dir / "m.manifest"})) << "no output, no temporary";
}

TEST_F(Velrcc, OutputIsDeterministicAndAnnouncesPacking)
{
    struct Case
    {
        const char *manifest;
        const char *option;
        const char *unregistration;
    };
    // Registration stays at version 3 in all rows. The zlib feature is added to the unregistration
    // when a file is packed, or when --zlib-feature asks for it without one.
    const Case cases[] = {
        {"/s/a.txt a.txt plain\n/s/b.txt src/b.txt plain\n", "", "velUnregisterResourceData(3, velrcc_test_set_tree"},
        {"/s/a.txt a.txt plain\n/s/b.txt src/b.txt packed\n", "",
         "velUnregisterResourceData(3 + velk_resourceFeatureZlib, velrcc_test_set_tree"},
        {"/s/a.txt a.txt plain\n/s/b.txt src/b.txt plain\n", "--zlib-feature ",
         "velUnregisterResourceData(3 + velk_resourceFeatureZlib, velrcc_test_set_tree"},
    };
    write("a.txt", "a");
    write("src/b.txt", "b");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.manifest);
        write("m.manifest", c.manifest);
        const std::string depfile = " --depfile " + (dir / "out.d").string();
        ASSERT_EQ(velrcc(c.option + standardArguments() + depfile).status, 0);
        const std::string first = diskFile(dir / "out.cpp");
        // The second run has no depfile and must still give the same bytes, so that option leaves
        // no trace in the output.
        ASSERT_EQ(velrcc(c.option + standardArguments()).status, 0);
        EXPECT_EQ(diskFile(dir / "out.cpp"), first);
        EXPECT_NE(first.find("velRegisterResourceData(3, velrcc_test_set_tree"), std::string::npos);
        EXPECT_NE(first.find(c.unregistration), std::string::npos);
        // The depfile names the output as target and the sources in manifest order, one on each
        // continued line.
        EXPECT_EQ(diskFile(dir / "out.d"), (dir / "out.cpp").string() + ": \\\n  " + (dir / "a.txt").string() +
                                               " \\\n  " + (dir / "src/b.txt").string() + "\n");
    }
}

TEST_F(Velrcc, SourcesAreFoundFromTheBaseDirectory)
{
    write("m.manifest", "/x.txt x.txt plain\n");
    write("base/x.txt", "x");
    // Without --base-dir a relative source is looked for beside the manifest, where x.txt does not
    // exist.
    EXPECT_EQ(velrcc(standardArguments()).status, 1);
    EXPECT_EQ(velrcc(standardArguments() + " --base-dir " + (dir / "base").string()).status, 0);
    write("m.manifest", "/x.txt " + (dir / "base/x.txt").string() + " plain\n");
    EXPECT_EQ(velrcc(standardArguments()).status, 0) << "an absolute source path ignores the base directory";
}

} // namespace
