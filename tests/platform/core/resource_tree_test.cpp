/*
 * Checks resource tables from both ends: a set built from files must read back byte for byte, and
 * a damaged set must be refused with a message naming the fault. The tests start from
 * velTestTables() and mostly hand its three tables to VelResourceTree::fromTables(), which gives a
 * view or fills in an error. ExactCopy sits in between where bounds matter. The corruption test
 * edits one valid set through small helpers that know the byte layout, so a change of format has
 * to be made in those helpers as well.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/resource.h>
#include <velk/resource_tree.h>

#include "resource_test_sets.h"

namespace {

// Text that zlib cannot fold away entirely, so a packed copy still spans many inflate rounds.
std::string pseudoRandomText(std::size_t size)
{
    static const char *const words[] = {"alder ", "birch ", "cedar ", "elm ", "fir ", "hazel ", "larch ", "oak\n"};
    std::string text;
    std::uint32_t state = 12345;
    while (text.size() < size) {
        // The constant seed gives the same text on each run, and unsigned arithmetic wraps modulo
        // 2^32. The low bits of such a generator repeat quickly, so the word is picked from the
        // upper half. From 12345 the first state is 3554416254; shifted right by 16 that is 54236,
        // and 54236 % 8 = 4 picks "fir ".
        state = state * 1103515245u + 12345u;
        text += words[(state >> 16) % 8];
    }
    // Whole words can overshoot the requested size by up to five bytes, which are cut off here.
    text.resize(size);
    return text;
}

std::string binaryBytes()
{
    std::string bytes;
    // Seven shares no factor with 256, so i * 7 modulo 256 passes through each byte value once in
    // the first 256 steps and once more in the next. The zero bytes at i = 0 and i = 256 would cut
    // short anything that treated the contents as a C string.
    for (int i = 0; i < 512; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    return bytes;
}

// A copy in a heap block of exactly the table's size, so that any read past it trips AddressSanitizer.
class ExactCopy
{
public:
    // An empty vector still gives a non-null pointer to a block of length zero, so an emptied
    // table can be passed on like the others.
    explicit ExactCopy(const std::vector<unsigned char> &bytes)
        : m_bytes(new unsigned char[bytes.size()]), m_size(bytes.size())
    {
        std::copy(bytes.begin(), bytes.end(), m_bytes.get());
    }
    std::span<const unsigned char> span() const { return {m_bytes.get(), m_size}; }
    const unsigned char *data() const { return m_bytes.get(); }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size;
};

TEST(ResourceTree, FilesReadBackAsAdded)
{
    // Empty, binary and large contents each come once plain and once packed, because the two forms
    // have different data entries. A packed entry also carries its unpacked length, so even an
    // empty packed file takes up bytes in the table.
    const std::vector<VelTestFile> files = {
        {"/top.txt", "at the top", false},
        {"/a/b/c/deep.txt", "three directories down", true},
        {"/a/b/sibling.txt", "beside c", false},
        {"/a/empty-plain", "", false},
        {"/a/empty-packed", "", true},
        {"/bin/bytes", binaryBytes(), false},
        {"/bin/bytes-packed", binaryBytes(), true},
        {"/large/plain.txt", pseudoRandomText(1 << 20), false},
        {"/large/packed.txt", pseudoRandomText(3 << 20), true},
    };
    const VelResourceTables tables = velTestTables(files);
    EXPECT_TRUE(tables.hasPackedFiles);
    // Declared before the view so that they are destroyed after it; the spans passed below own
    // nothing.
    const ExactCopy tree(tables.tree), names(tables.names), data(tables.data);
    std::string error;
    const auto view = VelResourceTree::fromTables(tree.span(), names.span(), data.span(), &error);
    ASSERT_TRUE(view) << error;

    for (const VelTestFile &file : files) {
        SCOPED_TRACE(file.path);
        const auto node = view->find(file.path);
        ASSERT_TRUE(node);
        EXPECT_FALSE(view->isDirectory(*node));
        EXPECT_EQ(view->isPacked(*node), file.packed);
        // Starts non-empty so that reading an empty file has to clear it. With an empty string
        // here, a read() that did nothing would pass for both empty files.
        std::string contents = "stale";
        ASSERT_TRUE(view->read(*node, &contents));
        EXPECT_EQ(contents, file.contents);
    }
    // Entries are direct children sorted by name, whatever the order of adding. Directories that
    // exist only as part of a file's path are listed too.
    EXPECT_EQ(view->entryList(VelResourceTree::Root), (std::vector<std::string>{"a", "bin", "large", "top.txt"}));
    EXPECT_EQ(view->entryList(*view->find("/a")), (std::vector<std::string>{"b", "empty-packed", "empty-plain"}));
    EXPECT_EQ(view->entryList(*view->find("/a/b")), (std::vector<std::string>{"c", "sibling.txt"}));
    EXPECT_TRUE(view->entryList(*view->find("/top.txt")).empty());

    std::string contents = "untouched";
    // Reading a directory fails and must leave the output string alone.
    EXPECT_FALSE(view->read(*view->find("/a/b"), &contents));
    EXPECT_EQ(contents, "untouched");
    // The misses are an absent name, paths that go on below a file, a name that is just the
    // beginning of deep.txt, and a difference in case.
    for (const char *missing : {"/nope", "/a/b/c/deep.txt/below", "/top.txt/x", "/a/b/c/deep", "/A"})
        EXPECT_FALSE(view->find(missing)) << missing;
}

TEST(ResourceTree, TablesDependOnlyOnTheFiles)
{
    std::vector<VelTestFile> files = {
        {"/z.txt", "zed", true}, {"/m/a.txt", "a", false}, {"/m/b.txt", "b", true}, {"/a/x", "x", false}};
    const VelResourceTables first = velTestTables(files);
    // The reversed list makes the builder meet /m/b.txt before /m/a.txt, so equal bytes show that
    // the layout does not follow the order of insertion.
    std::reverse(files.begin(), files.end());
    const VelResourceTables reversed = velTestTables(files);
    EXPECT_EQ(first.tree, reversed.tree);
    EXPECT_EQ(first.names, reversed.names);
    EXPECT_EQ(first.data, reversed.data);
}

TEST(ResourceTreeBuilder, RefusedFileLeavesBuilderUnchanged)
{
    // The builder accepts first and must then refuse second, with error as a part of the message.
    struct Case
    {
        std::string first;
        std::string second;
        std::string error;
    };
    // Paths are normalised before they are compared: "a//b.txt/" gains a leading slash and loses
    // its empty parts, and "/a/./c/../b.txt" drops c again, so both become /a/b.txt. A path that
    // reduces to the root, such as "/..", names no file. The 70000-byte name does not fit the
    // 16-bit length that a name entry stores.
    const Case cases[] = {
        {"/a", "/a", "duplicate resource path '/a'"},
        {"/a/b.txt", "a//b.txt/", "duplicate resource path '/a/b.txt'"},
        {"/a/b.txt", "/a/./c/../b.txt", "duplicate resource path '/a/b.txt'"},
        {"/a", "/a/b", "'/a' is a file, so '/a/b' cannot lie below it"},
        {"/a/b/c", "/a/b", "'/a/b' is a directory"},
        {"/a", "/", "names no file"},
        {"/a", "", "names no file"},
        {"/a", "/..", "names no file"},
        {"/a", "/" + std::string(70000, 'n'), "longer than 65535 bytes"},
    };
    for (const Case &c : cases) {
        // Cut to 40 characters to keep the 70000-byte name out of failure output.
        SCOPED_TRACE(c.second.substr(0, 40));
        VelResourceTreeBuilder builder;
        std::string error;
        ASSERT_TRUE(builder.addFile(c.first, "first", false, &error)) << error;
        EXPECT_FALSE(builder.addFile(c.second, "second", true, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        VelResourceTables tables;
        ASSERT_TRUE(builder.build(&tables, &error));
        // A builder that never met the refused file gives the reference. Any node, name or data
        // bytes left behind by the refusal would make the tables differ.
        const VelResourceTables alone = velTestTables({{c.first, "first", false}});
        EXPECT_EQ(tables.tree, alone.tree);
        EXPECT_EQ(tables.names, alone.names);
        EXPECT_EQ(tables.data, alone.data);
    }
}

// Corrupt tables, made from a valid set by documented edits of the format.
class CorruptResourceTree : public ::testing::Test
{
protected:
    // Node indices of the entries below the root in the valid set, which has six nodes with the
    // root at index 0.
    struct Nodes
    {
        std::uint32_t c, a, bTxt, one, two;
    };

    // Integers in the tables are big-endian, so the bytes 00 00 01 02 read as 258.
    static std::uint32_t getU32(const std::vector<unsigned char> &t, std::size_t at)
    {
        return std::uint32_t(t[at]) << 24 | std::uint32_t(t[at + 1]) << 16 | std::uint32_t(t[at + 2]) << 8 | t[at + 3];
    }
    static void putU32(std::vector<unsigned char> &t, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            t[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    }
    static void putU16(std::vector<unsigned char> &t, std::size_t at, std::uint16_t v)
    {
        t[at] = static_cast<unsigned char>(v >> 8);
        t[at + 1] = static_cast<unsigned char>(v);
    }
    // An 8-byte header, the magic and then the node count, comes before records of 16 bytes each,
    // so node 2 starts at 8 + 32 = 40.
    static std::size_t node(std::uint32_t index) { return 8 + 16 * std::size_t(index); }
    // Byte offsets within a node record; Flags and Reserved are two bytes wide, the others four. A
    // and B depend on the kind of node: a directory keeps its child count in A and its first
    // child's index in B, while a file keeps its data offset in A and must have 0 in B.
    static constexpr std::size_t Name = 0, Flags = 4, Reserved = 6, A = 8, B = 12;
    // Start of a node's name entry in the names table, and of a file's entry in the data table.
    static std::size_t nameEntry(const VelResourceTables &t, std::uint32_t n)
    {
        // Stored offsets count from the end of the 8-byte table header. A name entry is a 16-bit
        // length followed by the text.
        return 8 + getU32(t.tree, node(n) + Name);
    }
    static std::size_t dataEntry(const VelResourceTables &t, std::uint32_t n)
    {
        // Meaningful for files only, since a directory has its child count in A. The entry is a
        // 32-bit length and then the stored bytes; for a packed file those begin with the unpacked
        // length, another 32 bits, and the zlib stream follows.
        return 8 + getU32(t.tree, node(n) + A);
    }
    // The children of a directory are consecutive nodes, which is why a first index and a count
    // describe them.
    static void setChildren(VelResourceTables &t, std::uint32_t dir, std::uint32_t first, std::uint32_t count)
    {
        putU32(t.tree, node(dir) + A, count);
        putU32(t.tree, node(dir) + B, first);
    }
    static void renameTo(VelResourceTables &t, std::uint32_t n, const std::string &text)
    {
        // Overwrites a name in place; `text` is no longer than the original.
        const std::size_t at = nameEntry(t, n);
        // A shorter length leaves the old tail bytes in place, so the offsets of other names
        // remain right.
        putU16(t.names, at, static_cast<std::uint16_t>(text.size()));
        std::memcpy(&t.names[at + 2], text.data(), text.size());
    }

    void SetUp() override
    {
        valid = velTestTables(
            {{"/c/a/one.txt", "one", false}, {"/c/a/two.txt", "two two two two", true}, {"/c/b.txt", "bee", false}});
        std::string error;
        const auto view = VelResourceTree::fromTables(valid.tree, valid.names, valid.data, &error);
        ASSERT_TRUE(view) << error;
        // Looked up by path rather than written as numbers, so the edits still hit the intended
        // nodes if the builder numbers them differently.
        nodes = {*view->find("/c"), *view->find("/c/a"), *view->find("/c/b.txt"), *view->find("/c/a/one.txt"),
                 *view->find("/c/a/two.txt")};
    }

    VelResourceTables valid;
    Nodes nodes{};
};

TEST_F(CorruptResourceTree, RefusedWithAWarningAndNeverReadOutOfBounds)
{
    using Edit = std::function<void(VelResourceTables &, const Nodes &)>;
    struct Case
    {
        const char *what;
        Edit edit;
        const char *error;
        bool shorterThanDeclared; // only the sized check can see it; bare pointers would be trusted
    };
    // Several numbers here are near misses. "two two two two" is 15 bytes long, so 16 and 14 miss
    // its unpacked length by one on either side. Seven nodes would need 8 + 7 * 16 = 120 bytes
    // where the six present fill 104. A new case whose header or node count declares more bytes
    // than the table holds must set the last field to true, or the registration below would read
    // past the copy.
    const Case cases[] = {
        {"tree cut short", [](auto &t, auto &) { t.tree.pop_back(); }, "tree table declares", true},
        {"names cut short", [](auto &t, auto &) { t.names.pop_back(); }, "names table declares", true},
        {"data cut short", [](auto &t, auto &) { t.data.pop_back(); }, "data table declares", true},
        {"tree shorter than a header", [](auto &t, auto &) { t.tree.resize(5); }, "shorter than its header", true},
        {"empty data table", [](auto &t, auto &) { t.data.clear(); }, "data table shorter than its header", true},
        {"bad tree magic", [](auto &t, auto &) { t.tree[0] = 'X'; }, "tree table has a bad magic", false},
        {"tables swapped", [](auto &t, auto &) { std::swap(t.names, t.data); }, "names table has a bad magic", false},
        {"no nodes", [](auto &t, auto &) { putU32(t.tree, 4, 0); }, "no root node", false},
        {"node count too large", [](auto &t, auto &) { putU32(t.tree, 4, 7); }, "tree table declares", true},
        {"name offset out of bounds", [](auto &t, auto &n) { putU32(t.tree, node(n.one) + Name, 1000); },
         "name offset 1000 out of bounds", false},
        {"name offset at the very end",
         [](auto &t, auto &n) { putU32(t.tree, node(n.one) + Name, getU32(t.names, 4) - 1); }, "out of bounds", false},
        {"name longer than the table", [](auto &t, auto &n) { putU16(t.names, nameEntry(t, n.two), 0x00ff); },
         "name runs past its table", false},
        {"empty name", [](auto &t, auto &n) { renameTo(t, n.bTxt, ""); }, "invalid name ''", false},
        {"name '..'", [](auto &t, auto &n) { renameTo(t, n.bTxt, ".."); }, "invalid name '..'", false},
        {"name with a separator", [](auto &t, auto &n) { renameTo(t, n.bTxt, "b/txt"); }, "invalid name 'b/txt'",
         false},
        {"named root", [](auto &t, auto &) { putU32(t.tree, node(0) + Name, 3); }, "root node has a name", false},
        {"data offset out of bounds", [](auto &t, auto &n) { putU32(t.tree, node(n.one) + A, 0xffffff00u); },
         "data offset 4294967040 out of bounds", false},
        {"data longer than the table", [](auto &t, auto &n) { putU32(t.data, dataEntry(t, n.one), 0xfffffff0u); },
         "data runs past its table", false},
        {"children past the node count", [](auto &t, auto &n) { setChildren(t, n.a, n.two, 2); },
         "children run past the node count", false},
        {"directory holding itself", [](auto &t, auto &n) { setChildren(t, n.a, n.a, 1); }, "reached twice", false},
        {"cycle back to the root", [](auto &t, auto &n) { setChildren(t, n.a, 0, 1); }, "node 0: reached twice", false},
        {"node shared by two directories", [](auto &t, auto &n) { setChildren(t, n.a, n.bTxt, 1); }, "reached twice",
         false},
        {"unreachable node", [](auto &t, auto &n) { setChildren(t, n.a, n.one, 1); }, "not reachable", false},
        {"children out of order",
         [](auto &t, auto &n) {
             // Exchanges the two name offsets and not the text, so both name entries stay well
             // formed while the siblings now read two.txt, one.txt. The order must be strictly
             // ascending: the next case gives both the same name and gets the same refusal.
             const std::uint32_t one = getU32(t.tree, node(n.one) + Name);
             putU32(t.tree, node(n.one) + Name, getU32(t.tree, node(n.two) + Name));
             putU32(t.tree, node(n.two) + Name, one);
         },
         "children not sorted", false},
        {"two children of one name",
         [](auto &t, auto &n) { putU32(t.tree, node(n.two) + Name, getU32(t.tree, node(n.one) + Name)); },
         "children not sorted", false},
        {"unknown flag", [](auto &t, auto &n) { t.tree[node(n.bTxt) + Flags + 1] |= 0x08; }, "unknown flags", false},
        {"reserved field set", [](auto &t, auto &n) { putU16(t.tree, node(n.bTxt) + Reserved, 1); }, "unknown flags",
         false},
        {"file with a child index", [](auto &t, auto &n) { putU32(t.tree, node(n.bTxt) + B, 1); }, "unknown flags",
         false},
        {"packed directory", [](auto &t, auto &n) { putU16(t.tree, node(n.a) + Flags, 3); }, "cannot be packed", false},
        {"root is a file",
         [](auto &t, auto &) {
             // Clearing the flags makes this a file record, in which A is read as a data offset
             // and B has to be 0. The root's old child count and child index would not fit that,
             // so both are cleared as well.
             putU16(t.tree, node(0) + Flags, 0);
             setChildren(t, 0, 0, 0); // a file at data offset 0
         },
         "root node is not a directory", false},
        {"corrupt zlib stream", [](auto &t, auto &n) { t.data[dataEntry(t, n.two) + 4 + 4 + 3] ^= 0xff; },
         "does not inflate", false},
        {"unpacked length too large", [](auto &t, auto &n) { putU32(t.data, dataEntry(t, n.two) + 4, 16); },
         "does not inflate to 16 bytes", false},
        {"unpacked length too small", [](auto &t, auto &n) { putU32(t.data, dataEntry(t, n.two) + 4, 14); },
         "does not inflate to 14 bytes", false},
        {"unpacked length huge", [](auto &t, auto &n) { putU32(t.data, dataEntry(t, n.two) + 4, 0xffffffffu); },
         "does not inflate", false},
        {"packed entry without its unpacked length", [](auto &t, auto &n) { putU32(t.data, dataEntry(t, n.two), 3); },
         "lacks its unpacked length", false},
        {"bytes after the zlib stream",
         [](auto &t, auto &n) {
             const std::size_t entry = dataEntry(t, n.two);
             ASSERT_EQ(entry + 4 + getU32(t.data, entry), t.data.size()); // the last entry
             t.data.push_back(0);
             // The size in the table header and the length of the entry both grow by the added
             // byte, so the bounds still agree and the surplus is left for the inflate step to
             // find.
             putU32(t.data, 4, getU32(t.data, 4) + 1);
             putU32(t.data, entry, getU32(t.data, entry) + 1);
         },
         "does not inflate", false},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a fresh copy, so damage does not carry over to the next one.
        VelResourceTables tables = valid;
        c.edit(tables, nodes);
        // Copied after the edit, so that a shortened table gets an equally short block.
        const ExactCopy tree(tables.tree), names(tables.names), data(tables.data);
        std::string error;
        EXPECT_FALSE(VelResourceTree::fromTables(tree.span(), names.span(), data.span(), &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (c.shorterThanDeclared)
            continue;

        VelLogCapture log;
        EXPECT_FALSE(velRegisterResourceData(3, tree.data(), names.data(), data.data()));
        const std::vector<std::string> warnings = log.messages();
        // Fatal because the next line indexes the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        // The sized check and the registration by bare pointers must give the same reason for the
        // same damage.
        EXPECT_EQ(warnings[0], "velRegisterResourceData: resource set refused: " + error);
        // A refused set must leave nothing that can be found through resource paths.
        EXPECT_FALSE(VelResource::exists(":/c"));
    }
}

} // namespace
