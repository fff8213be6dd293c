/*
 * Collects files by path in a tree of nodes and turns that tree into the three byte tables of a
 * resource set: tree, names and data. addFile checks a path against the tree before adding to it,
 * so build can count on each node being either a directory or a file. build numbers the nodes
 * level by level, then writes one fixed-size record per node, which points into the other two
 * tables by offset.
 */
#include <velk/resource_tree.h>

#include <limits>
#include <map>

#include <zlib.h>

#include <velk/dir.h>

#include "resource_format.h"

using namespace VelResourceFormat;

// std::map orders std::string keys by unsigned bytes, the order the format requires of siblings.
struct VelResourceTreeBuilder::Node
{
    // The default suits the root and the directories that addFile creates on the way. The packed
    // flag and the contents matter only when it is false.
    bool directory = true;
    bool packed = false;
    std::string contents;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> children;
};

namespace {

constexpr std::uint64_t MaxU32 = std::numeric_limits<std::uint32_t>::max();

std::vector<std::string> components(const std::string &cleanPath)
{
    std::vector<std::string> parts;
    // Starts past the leading slash, so "/a/b" gives "a" and "b", and "/" gives no parts at all.
    std::size_t pos = 1;
    while (pos < cleanPath.size()) {
        const std::size_t end = std::min(cleanPath.find('/', pos), cleanPath.size());
        parts.push_back(cleanPath.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

std::span<const unsigned char> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const unsigned char *>(text.data()), text.size()};
}

} // namespace

VelResourceTreeBuilder::VelResourceTreeBuilder() : m_root(std::make_unique<Node>()) {}

VelResourceTreeBuilder::~VelResourceTreeBuilder() = default;

bool VelResourceTreeBuilder::addFile(std::string_view path, std::string contents, bool packed, std::string *error)
{
    const std::string clean = VelDir::cleanPath("/" + std::string(path));
    const std::vector<std::string> parts = components(clean);
    auto failWith = [&](std::string message) {
        if (error)
            *error = std::move(message);
        return false;
    };
    if (parts.empty())
        return failWith("resource path '" + std::string(path) + "' names no file");
    // The margin leaves room for the two length words that build puts before a packed file.
    if (contents.size() > MaxU32 - 2 * DataLengthSize)
        return failWith("'" + clean + "' is too large for a resource set");
    for (const std::string &component : parts) {
        // build stores a name's length in 16 bits.
        if (component.size() > std::numeric_limits<std::uint16_t>::max())
            return failWith("'" + clean + "' has a name longer than 65535 bytes");
    }

    // Check the whole path before creating anything, so that a refused file leaves the builder as it was.
    const Node *node = m_root.get();
    std::string walked;
    for (std::size_t i = 0; i < parts.size() && node; ++i) {
        walked += "/" + parts[i];
        const auto it = node->children.find(parts[i]);
        node = it == node->children.end() ? nullptr : it->second.get();
        // Nothing exists from here down, so nothing further can clash; the null node ends the
        // loop.
        if (!node)
            continue;
        const bool last = i + 1 == parts.size();
        if (last && !node->directory)
            return failWith("duplicate resource path '" + clean + "'");
        if (last)
            return failWith("'" + clean + "' is a directory");
        if (!node->directory)
            return failWith("'" + walked + "' is a file, so '" + clean + "' cannot lie below it");
    }

    Node *parent = m_root.get();
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto &child = parent->children[parts[i]];
        if (!child)
            child = std::make_unique<Node>();
        parent = child.get();
    }
    auto file = std::make_unique<Node>();
    file->directory = false;
    file->packed = packed;
    file->contents = std::move(contents);
    parent->children[parts.back()] = std::move(file);
    return true;
}

// Leaves tables untouched on failure. The tree is not changed either, so build can be called again
// after more files were added.
bool VelResourceTreeBuilder::build(VelResourceTables *tables, std::string *error) const
{
    // Breadth first, so that each directory's children get consecutive indices after their parent.
    struct Placed
    {
        const Node *node;
        std::string_view name;
    };
    std::vector<Placed> order{{m_root.get(), {}}};
    std::vector<std::uint32_t> firstChild;
    // order grows while it is walked. With a directory a holding x, and a file b, it becomes root,
    // a, b, x, and firstChild becomes 1, 3, 4, 4; a node without children gets an index that its
    // zero count makes meaningless.
    for (std::size_t i = 0; i < order.size(); ++i) {
        firstChild.push_back(static_cast<std::uint32_t>(order.size()));
        for (const auto &[name, child] : order[i].node->children)
            order.push_back({child.get(), name});
    }

    VelResourceTables out;
    std::map<std::string_view, std::uint32_t> nameOffsets;
    std::vector<unsigned char> names, data;
    appendBytes(out.tree, TreeMagic);
    appendU32(out.tree, static_cast<std::uint32_t>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Node &node = *order[i].node;
        std::uint32_t nameOffset = 0;
        if (i != 0) {
            // Equal names share one entry, whatever directory they are in. The keys view the
            // strings in the tree, which stays unchanged during build.
            const auto [it, added] = nameOffsets.try_emplace(order[i].name, static_cast<std::uint32_t>(names.size()));
            if (added) {
                appendU16(names, static_cast<std::uint16_t>(order[i].name.size()));
                appendBytes(names, bytesOf(order[i].name));
            }
            nameOffset = it->second;
        }
        std::uint16_t flags = 0;
        std::uint32_t a = 0, b = 0;
        if (node.directory) {
            flags = DirectoryFlag;
            a = static_cast<std::uint32_t>(node.children.size());
            b = firstChild[i];
        } else {
            // For a file, a is the offset of its data and b stays 0; for a directory they are the
            // child count and the index of the first child.
            a = static_cast<std::uint32_t>(data.size());
            if (node.packed) {
                flags = PackedFlag;
                uLongf packedSize = compressBound(node.contents.size());
                std::vector<unsigned char> stream(packedSize);
                if (compress2(stream.data(), &packedSize, bytesOf(node.contents).data(), node.contents.size(),
                              Z_BEST_COMPRESSION) != Z_OK) {
                    if (error)
                        *error = "zlib could not pack a file";
                    return false;
                }
                // The first length covers the second one too: a 100-byte stream is stored as 100 +
                // DataLengthSize, then the unpacked size, then the stream.
                appendU32(data, static_cast<std::uint32_t>(packedSize + DataLengthSize));
                appendU32(data, static_cast<std::uint32_t>(node.contents.size()));
                appendBytes(data, std::span(stream).first(packedSize));
            } else {
                appendU32(data, static_cast<std::uint32_t>(node.contents.size()));
                appendBytes(data, bytesOf(node.contents));
            }
        }
        // Checked after each node, so that the offsets taken for the next one still fit in 32
        // bits.
        if (names.size() > MaxU32 || data.size() > MaxU32) {
            if (error)
                *error = "resource set outgrows the 4 GiB a table can hold";
            return false;
        }
        appendU32(out.tree, nameOffset);
        appendU16(out.tree, flags);
        appendU16(out.tree, 0);
        appendU32(out.tree, a);
        appendU32(out.tree, b);
        out.hasPackedFiles = out.hasPackedFiles || node.packed;
    }
    // Offsets in the records count from the end of this header, since names and data were measured
    // without it.
    appendBytes(out.names, NamesMagic);
    appendU32(out.names, static_cast<std::uint32_t>(names.size()));
    appendBytes(out.names, names);
    appendBytes(out.data, DataMagic);
    appendU32(out.data, static_cast<std::uint32_t>(data.size()));
    appendBytes(out.data, data);
    *tables = std::move(out);
    return true;
}
