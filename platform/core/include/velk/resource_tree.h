#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>

// Resource-tree format, version 3. A resource set is three constant tables: the tree, the names and the data.
// Every integer is big-endian. Each table starts with a 4-byte magic and a 32-bit count or size, so a set is
// self-delimiting although it is handed over as three bare pointers.
//
// tree:  "VRTR", u32 node count N (at least 1), then N nodes of 16 bytes each:
//          u32 name offset   into the entries of the names table (the root's is 0 and never read)
//          u16 flags         0x0001 directory, 0x0002 zlib-packed file; no other bit is set
//          u16 reserved      0
//          u32 a             directory: child count     file: data offset into the entries of the data table
//          u32 b             directory: first child     file: 0
//        Node 0 is the root directory. A directory's children are the nodes [b, b + a), sorted by name in
//        ascending byte order with no two alike. Every node but the root is the child of exactly one
//        directory and is reachable from the root.
// names: "VRNM", u32 size S of the entries, then the entries: each a u16 length L and L bytes of UTF-8.
//        A name is not empty, holds no '/', and is neither "." nor "..". Entries may be shared by nodes.
// data:  "VRDT", u32 size D of the entries, then the entries: each a u32 length L and L bytes.
//        A plain file's bytes are those L bytes. A packed file's L bytes are a u32 unpacked length U and a
//        zlib stream that inflates to exactly U bytes and ends exactly at the end of the entry.

class VEL_EXPORT VelResourceTree
{
public:
    static constexpr int FormatVersion = 3;
    static constexpr std::uint32_t Root = 0;

    // Checks tables of known sizes; a table may be longer than its header declares. Gives the view, or
    // none with the first problem found in *error. Nothing outside the given sizes is read.
    static std::optional<VelResourceTree> fromTables(std::span<const unsigned char> tree,
                                                     std::span<const unsigned char> names,
                                                     std::span<const unsigned char> data, std::string *error);
    // As above with the sizes taken from the headers: the caller vouches that each table is at least as long
    // as its header declares (true of tables emitted by the resource compiler).
    static std::optional<VelResourceTree> fromTables(const unsigned char *tree, const unsigned char *names,
                                                     const unsigned char *data, std::string *error);

    const unsigned char *treeTable() const { return m_tree.data(); }
    const unsigned char *namesTable() const { return m_names.data(); }
    const unsigned char *dataTable() const { return m_data.data(); }
    bool hasPackedFiles() const { return m_hasPackedFiles; }

    std::uint32_t nodeCount() const;
    // The node at a cleaned absolute path ("/" is the root), or none; *fileOnPath then tells whether a file
    // stands where the path needs a directory.
    std::optional<std::uint32_t> find(std::string_view path, bool *fileOnPath = nullptr) const;
    bool isDirectory(std::uint32_t node) const;
    bool isPacked(std::uint32_t node) const;
    std::string_view name(std::uint32_t node) const;
    // Names of a directory's children in ascending byte order; empty for a file.
    std::vector<std::string> entryList(std::uint32_t node) const;
    // The unpacked bytes of a file node; false (contents untouched) for a directory.
    bool read(std::uint32_t node, std::string *contents) const;

private:
    VelResourceTree(std::span<const unsigned char> tree, std::span<const unsigned char> names,
                    std::span<const unsigned char> data)
        : m_tree(tree), m_names(names), m_data(data)
    {}
    bool check(std::string *error);
    bool checkNode(std::uint32_t node, std::string *error);
    bool checkReachability(std::string *error) const;
    std::span<const unsigned char> nodeBytes(std::uint32_t node) const;
    std::uint32_t field(std::uint32_t node, std::size_t offset) const;
    std::span<const unsigned char> fileEntry(std::uint32_t node) const;

    std::span<const unsigned char> m_tree;
    std::span<const unsigned char> m_names;
    std::span<const unsigned char> m_data;
    bool m_hasPackedFiles = false;
};

// The three tables of a resource set, as the resource compiler emits them.
struct VelResourceTables
{
    std::vector<unsigned char> tree;
    std::vector<unsigned char> names;
    std::vector<unsigned char> data;
    bool hasPackedFiles = false;
};

// Collects files by resource path and lays them out as version-3 tables. Output depends only on the files
// added (not on the order of adding), so the same input gives the same bytes.
class VEL_EXPORT VelResourceTreeBuilder
{
public:
    VelResourceTreeBuilder();
    ~VelResourceTreeBuilder();
    VEL_DISABLE_COPY(VelResourceTreeBuilder)

    // Adds a file under a resource path ("/a/b" or "a/b", cleaned first). False with *error, and nothing
    // added, when the path names no file, repeats a file, or runs through or onto another file or directory.
    bool addFile(std::string_view path, std::string contents, bool packed, std::string *error);
    // False with *error when a table would outgrow its 32-bit sizes.
    bool build(VelResourceTables *tables, std::string *error) const;

private:
    struct Node;
    std::unique_ptr<Node> m_root;
};
