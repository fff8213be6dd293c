/*
 * Checks the registry that resource sets join and leave at run time, and the lookups that go
 * through it. A VelTestResourceSet is registered for as long as it lives; tests of versions, table
 * pointers and the observer call the register functions directly on tables from velTestTables.
 * Later sets hide earlier ones path by path, so most expectations depend on the order of
 * registration. The registry is shared by the whole process, so each test keeps to a top directory
 * of its own and takes its sets out again.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/resource.h>

#include "resource_test_sets.h"

namespace {

// Returns a marker for a failed read, so that a missing file cannot be mistaken for an empty one.
std::string contentsOf(const char *path)
{
    std::string contents;
    return VelResource::read(path, &contents) ? contents : "<unreadable>";
}

const int ZlibVersion = 3 + velk_resourceFeatureZlib;

TEST(ResourceRegistry, LaterSetWinsAndUnregisteringRemovesExactlyItsFiles)
{
    // The last field tells whether the file is packed. The shared path is plain in one set and
    // packed in the other, so the winning set must also supply the right way of reading it.
    const std::vector<VelTestFile> aFiles = {{"/reg/shared.txt", "from A", false}, {"/reg/a-only.txt", "A", true}};
    const std::vector<VelTestFile> bFiles = {{"/reg/shared.txt", "from B", true}, {"/reg/b-only/x.txt", "B", false}};
    // Held by pointer so that either set can be unregistered first by a reset.
    auto a = std::make_unique<VelTestResourceSet>(aFiles);
    auto b = std::make_unique<VelTestResourceSet>(bFiles);

    EXPECT_EQ(contentsOf(":/reg/shared.txt"), "from B");
    EXPECT_EQ(contentsOf(":/reg/a-only.txt"), "A");
    EXPECT_EQ(contentsOf(":/reg/b-only/x.txt"), "B");
    // The listing merges both sets and names shared.txt once.
    EXPECT_EQ(VelResource::entryList(":/reg"), (std::vector<std::string>{"a-only.txt", "b-only", "shared.txt"}));

    b.reset();
    // The file of A was hidden, not replaced, so it comes back when B leaves. The directory b-only
    // disappears with the only set that had a file below it.
    EXPECT_EQ(contentsOf(":/reg/shared.txt"), "from A");
    EXPECT_FALSE(VelResource::exists(":/reg/b-only"));
    EXPECT_EQ(VelResource::entryList(":/reg"), (std::vector<std::string>{"a-only.txt", "shared.txt"}));

    b = std::make_unique<VelTestResourceSet>(bFiles);
    // Now the older set leaves first; the shared file stays with B and only a-only.txt goes.
    a.reset();
    EXPECT_EQ(contentsOf(":/reg/shared.txt"), "from B");
    EXPECT_FALSE(VelResource::exists(":/reg/a-only.txt"));
    EXPECT_EQ(VelResource::entryList(":/reg"), (std::vector<std::string>{"b-only", "shared.txt"}));
}

TEST(ResourceRegistry, KindOfAPathComesFromTheLatestSet)
{
    // Three sets that disagree on whether a path is a file or a directory. They are registered in
    // the order of declaration, so late is asked first.
    VelTestResourceSet early({{"/kind/x", "a file", false},
                              {"/kind/d/in-early", "1", false},
                              {"/kind/m/old", "hidden by the middle set", false}});
    VelTestResourceSet middle({{"/kind/m", "a file", false}});
    VelTestResourceSet late({{"/kind/x/below", "now a directory", false},
                             {"/kind/d", "now a file", false},
                             {"/kind/m/new", "a directory again", false}});

    EXPECT_TRUE(VelResource::isDirectory(":/kind/x"));
    // The early set has a file at this path, but the latest set makes it a directory, and only
    // what lies below it there is listed.
    EXPECT_EQ(VelResource::entryList(":/kind/x"), std::vector<std::string>{"below"});
    EXPECT_FALSE(VelResource::isDirectory(":/kind/d"));
    EXPECT_EQ(contentsOf(":/kind/d"), "now a file");
    // The reverse case: the latest set has a file here, so the listing is empty and the early
    // set's in-early is hidden.
    EXPECT_TRUE(VelResource::entryList(":/kind/d").empty());
    EXPECT_FALSE(VelResource::exists(":/kind/d/in-early"));
    // Merging goes from the newest set backwards and stops at the file in the middle set. Without
    // that stop the early set's "old" would show up again beside "new".
    EXPECT_EQ(VelResource::entryList(":/kind/m"), std::vector<std::string>{"new"});
    EXPECT_FALSE(VelResource::exists(":/kind/m/old"));
}

TEST(ResourceRegistry, VersionsAcceptedPerPacking)
{
    // A row gives the version passed to each of the two calls and whether each call is expected to
    // succeed.
    struct Case
    {
        const char *what;
        bool packed;
        int registerVersion;
        int unregisterVersion;
        bool registers;
        bool unregisters;
    };
    const Case cases[] = {
        {"plain set, plain version", false, 3, 3, true, true},
        // The zlib feature tells what the packing tool supports, not that the set holds packed files.
        {"plain set, zlib feature on unregistration", false, 3, ZlibVersion, true, true},
        {"plain set, zlib feature on registration", false, ZlibVersion, 3, true, true},
        {"packed set, zlib feature on unregistration", true, 3, ZlibVersion, true, true},
        {"packed set, plain version on unregistration", true, 3, 3, true, true},
        {"packed set, zlib feature both ways", true, ZlibVersion, ZlibVersion, true, true},
        {"unknown version 2", true, 2, 3, false, false},
        {"unknown version 4", true, 4, 3, false, false},
        {"unknown version 0", false, 0, 3, false, false},
        {"unknown version on unregistration", true, 3, 99, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The tables belong to this round of the loop while the registry is given bare pointers to
        // them, so a set must be unregistered before the round ends.
        const VelResourceTables t = velTestTables({{"/ver/file.txt", "versioned", c.packed}});
        VelLogCapture log;
        EXPECT_EQ(velRegisterResourceData(c.registerVersion, t.tree.data(), t.names.data(), t.data.data()),
                  c.registers);
        EXPECT_EQ(VelResource::exists(":/ver/file.txt"), c.registers);
        // A refused registration leaves one message and nothing to unregister.
        if (!c.registers) {
            EXPECT_EQ(log.messages().size(), 1u);
            continue;
        }
        EXPECT_EQ(velUnregisterResourceData(c.unregisterVersion, t.tree.data(), t.names.data(), t.data.data()),
                  c.unregisters);
        EXPECT_EQ(log.messages().size(), c.unregisters ? 0u : 1u);
        // An unregistration refused for its version leaves the set in place and its file readable.
        EXPECT_EQ(VelResource::exists(":/ver/file.txt"), !c.unregisters);
        if (!c.unregisters) {
            // Takes out the set that the refused call left behind, before its tables are freed and
            // before the next row uses the same path.
            EXPECT_TRUE(velUnregisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
        }
    }
}

TEST(ResourceRegistry, RefusesMissingAndUnknownTables)
{
    const VelResourceTables t = velTestTables({{"/unknown/f", "f", false}});
    VelLogCapture log;
    EXPECT_FALSE(velRegisterResourceData(3, nullptr, t.names.data(), t.data.data()));
    EXPECT_FALSE(velUnregisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
    // A set is the three pointers together, not its tree alone.
    VelTestResourceSet set({{"/unknown/g", "g", false}});
    // Tree and data are those of a registered set but the names are foreign, so no set matches.
    // The same message is logged as for tables that were never registered.
    EXPECT_FALSE(velUnregisterResourceData(3, set.tree(), t.names.data(), set.data()));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "velRegisterResourceData: resource set refused: missing table",
                                  "velUnregisterResourceData: no resource set is registered with these tables",
                                  "velUnregisterResourceData: no resource set is registered with these tables",
                              }));
    // The refused calls must not have touched the set that is registered.
    EXPECT_TRUE(VelResource::exists(":/unknown/g"));
}

TEST(ResourceRegistry, SameTablesRegisteredTwiceNeedTwoUnregistrations)
{
    const VelResourceTables t = velTestTables({{"/twice/f", "f", false}});
    ASSERT_TRUE(velRegisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
    // The second registration of the same pointers counts as a set of its own, so the first
    // unregistration below leaves the file readable and only the second removes it.
    ASSERT_TRUE(velRegisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
    EXPECT_TRUE(velUnregisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
    EXPECT_TRUE(VelResource::exists(":/twice/f"));
    EXPECT_TRUE(velUnregisterResourceData(3, t.tree.data(), t.names.data(), t.data.data()));
    EXPECT_FALSE(VelResource::exists(":/twice/f"));
}

TEST(ResourceRegistry, ObserverSeesRegistrationsInOrder)
{
    using Event = std::tuple<bool, int, const unsigned char *>;
    std::vector<Event> events;
    // Captures the local events vector by reference, so the observer has to be taken out before
    // the test returns.
    velSetResourceRegistrationObserver([&](bool registered, int version, const unsigned char *tree) {
        events.emplace_back(registered, version, tree);
    });
    const VelResourceTables a = velTestTables({{"/obs/a", "a", true}});
    const VelResourceTables b = velTestTables({{"/obs/b", "b", false}});
    {
        VelLogCapture log;
        velRegisterResourceData(3, a.tree.data(), a.names.data(), a.data.data());
        velRegisterResourceData(3, b.tree.data(), b.names.data(), b.data.data());
        velRegisterResourceData(7, b.tree.data(), b.names.data(), b.data.data()); // refused: not seen
        velUnregisterResourceData(3, b.tree.data(), b.names.data(), b.data.data());
        velUnregisterResourceData(ZlibVersion, a.tree.data(), a.names.data(), a.data.data());
    }
    // Setting an empty observer ends the reports and hands back the one set above, which must
    // still be callable.
    const VelResourceRegistrationObserver previous = velSetResourceRegistrationObserver({});
    EXPECT_TRUE(previous);
    // Five calls give four events because the one with version 7 was refused. The tree pointer
    // identifies the set, and the version is reported as it was passed, so a shows 3 on the way in
    // and ZlibVersion on the way out.
    EXPECT_EQ(events, (std::vector<Event>{{true, 3, a.tree.data()},
                                          {true, 3, b.tree.data()},
                                          {false, 3, b.tree.data()},
                                          {false, ZlibVersion, a.tree.data()}}));
}

TEST(ResourceRegistry, PathFormsNameTheSameFile)
{
    VelTestResourceSet set({{"/forms/dir/f.txt", "found", true}, {"/forms/dir/a b.txt", "spaced", false}});
    // All forms reduce to one path: doubled slashes and "." are dropped, a missing leading slash
    // is added, and ".." at the root stays at the root. In the velres: form %66 decodes to "f",
    // and query and fragment are cut off.
    for (const char *path :
         {":/forms/dir/f.txt", "velres:/forms/dir/f.txt", "velres:///forms/dir/f.txt", ":/forms//dir/./f.txt",
          ":forms/dir/f.txt", ":/forms/other/../dir/f.txt", ":/../../forms/dir/f.txt", "velres:/forms/dir/%66.txt",
          "velres:/forms/dir/f.txt?q#frag"}) {
        EXPECT_EQ(contentsOf(path), "found") << path;
        EXPECT_EQ(VelResource::resourcePath(path), "/forms/dir/f.txt") << path;
    }
    // The velres: form is a URL and carries the space as %20, while the ":" form takes it as it
    // is.
    EXPECT_EQ(contentsOf("velres:/forms/dir/a%20b.txt"), "spaced");
    EXPECT_EQ(contentsOf(":/forms/dir/a b.txt"), "spaced");
    EXPECT_EQ(VelResource::resourcePath(":/"), "/");
    EXPECT_EQ(VelResource::resourcePath(":"), "/");

    // None of these names a resource: there is no prefix, another scheme, a host, a scheme in
    // capitals, or nothing at all.
    for (const char *other : {"/forms/dir/f.txt", "forms/dir/f.txt", "file:/forms/dir/f.txt",
                              "velres://host/forms/dir/f.txt", "VELRES:/forms/dir/f.txt", ""}) {
        EXPECT_FALSE(VelResource::exists(other)) << other;
        // A failed read must leave the caller's string as it was, which an empty initial value
        // could not show.
        std::string contents = "untouched";
        EXPECT_FALSE(VelResource::read(other, &contents)) << other;
        EXPECT_EQ(contents, "untouched");
    }
    EXPECT_TRUE(VelResource::isDirectory(":/forms/dir/"));
    EXPECT_TRUE(VelResource::isDirectory(":/"));
    EXPECT_FALSE(VelResource::isDirectory(":/forms/dir/f.txt"));
    EXPECT_FALSE(VelResource::isDirectory(":/forms/none"));
    EXPECT_EQ(VelResource::entryList("velres:/forms/dir"), (std::vector<std::string>{"a b.txt", "f.txt"}));
}

class ReadFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velk-read-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The length is given because the text contains a zero byte: 4 + 1 + 5 = 10. Without it
        // the string would end after "disk". The space in the file name lets a test reach it
        // through %20 in a URL.
        std::ofstream(dir / "on disk.txt", std::ios::binary) << std::string("disk\0bytes", 10);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(ReadFile, ReadsResourcesAndDiskAlike)
{
    VelTestResourceSet set({{"/readfile/doc.txt", "from resources", true}});
    const std::string diskPath = (dir / "on disk.txt").string();
    const std::string diskBytes("disk\0bytes", 10);
    struct Case
    {
        std::string pathOrUrl;
        bool found;
        std::string contents;
    };
    // Paths with the ":" or velres: prefix go to the resources, plain paths and file: URLs to the
    // disk. A directory is not a file on either side, so it is reported as not found.
    const Case cases[] = {
        {":/readfile/doc.txt", true, "from resources"},
        {"velres:/readfile/doc.txt", true, "from resources"},
        {diskPath, true, diskBytes},
        {"file://" + (dir / "on%20disk.txt").string(), true, diskBytes},
        {":/readfile/missing.txt", false, ""},
        {":/readfile", false, ""},
        {(dir / "missing.txt").string(), false, ""},
        {dir.string(), false, ""},
        {"file://" + (dir / "missing.txt").string(), false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pathOrUrl);
        VelLogCapture log;
        std::string contents = "untouched";
        EXPECT_EQ(velReadFile(c.pathOrUrl, &contents), c.found);
        EXPECT_EQ(contents, c.found ? c.contents : "untouched");
        // Failures are told by the return value alone; even the missing files log nothing.
        EXPECT_TRUE(log.messages().empty());
    }
}

} // namespace
