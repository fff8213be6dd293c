/*
 * Checks a resource set made of three byte tables and then serves lookups, listings and file
 * contents straight from them. fromTables() hands out a set only after check() has passed: first
 * the table headers, then each node by itself, then the shape of the tree. The accessors below do
 * no bounds checks of their own and rely on those results, so the tables must not change
 * afterwards. find() turns a path into a node number, which entryList() and read() take.
 */
#include <velk/resource_tree.h>

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "resource_format.h"

using namespace VelResourceFormat;

namespace {

// Inflates a whole zlib stream that must give exactly `expected` bytes and end with its last input byte.
// With `out` null the output is only counted, so validating a set costs no allocation.
bool inflateExactly(std::span<const unsigned char> stream, std::uint32_t expected, unsigned char *out)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef *>(stream.data());
    zs.avail_in = static_cast<uInt>(stream.size());
    unsigned char scratch[16384];
    std::uint64_t produced = 0;
    int rc = Z_OK;
    // Stops as soon as the output exceeds what was declared, so a stream that would grow far
    // larger is not inflated to its end. For 20000 expected bytes, counting takes one round of
    // 16384 and one of 3616.
    while (rc == Z_OK && produced <= expected) {
        const uInt room = out ? static_cast<uInt>(expected - produced) : uInt(sizeof scratch);
        zs.next_out = out ? out + produced : scratch;
        zs.avail_out = room;
        rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
    }
    // zlib reports the end of a stream only after its checksum has matched; the other two tests
    // refuse a wrong length and bytes left over after the stream.
    const bool ok = rc == Z_STREAM_END && produced == expected && zs.avail_in == 0;
    inflateEnd(&zs);
    return ok;
}

// Its result is always false, so a caller can record the reason and return in one statement. A
// null error just drops the message.
bool fail(std::string *error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

std::string nodeText(std::uint32_t node) { return "node " + std::to_string(node); }

// Checks a table's magic and declared length and gives the table cut to that length.
bool checkTable(std::span<const unsigned char> &table, const unsigned char (&magic)[4], std::size_t unit,
                const char *what, std::string *error)
{
    if (table.size() < HeaderSize)
        return fail(error, std::string(what) + " table shorter than its header");
    if (std::memcmp(table.data(), magic, sizeof magic) != 0)
        return fail(error, std::string(what) + " table has a bad magic");
    // Computed in 64 bits, because a 32-bit count times the node size can exceed 32 bits. A tree
    // of 3 nodes declares 8 + 3 * 16 = 56 bytes.
    const std::uint64_t declared = HeaderSize + std::uint64_t(readU32(table.data() + 4)) * unit;
    if (declared > table.size())
        return fail(error, std::string(what) + " table declares " + std::to_string(declared) + " bytes but has " +
                               std::to_string(table.size()));
    // Anything after the declared length is cut off, so later bounds checks measure against the
    // declared size.
    table = table.first(static_cast<std::size_t>(declared));
    return true;
}

// Checks that an entry of a names or data table (a length field, then that many bytes) lies within the table.
bool checkEntry(std::span<const unsigned char> table, std::uint32_t offset, std::size_t lengthSize,
                const std::string &what, std::string *error)
{
    const std::size_t entries = table.size() - HeaderSize;
    // Written as subtractions that cannot wrap. With 10 bytes of entries and an offset of 7, 3
    // remain: enough for a 2-byte length field and at most 1 byte of text.
    if (offset > entries || entries - offset < lengthSize)
        return fail(error, what + " offset " + std::to_string(offset) + " out of bounds");
    const unsigned char *field = table.data() + HeaderSize + offset;
    const std::size_t length = lengthSize == NameLengthSize ? readU16(field) : readU32(field);
    if (entries - offset - lengthSize < length)
        return fail(error, what + " runs past its table");
    return true;
}

std::span<const unsigned char> declaredTable(const unsigned char *table, std::size_t unit)
{
    // A bare pointer carries no size, so the length is taken from the table's own header. The
    // caller must pass a table that really has a full header and as many bytes as it declares.
    return {table, static_cast<std::size_t>(HeaderSize + std::uint64_t(readU32(table + 4)) * unit)};
}

} // namespace

std::optional<VelResourceTree> VelResourceTree::fromTables(std::span<const unsigned char> tree,
                                                           std::span<const unsigned char> names,
                                                           std::span<const unsigned char> data, std::string *error)
{
    VelResourceTree set(tree, names, data);
    if (!set.check(error))
        return std::nullopt;
    return set;
}

std::optional<VelResourceTree> VelResourceTree::fromTables(const unsigned char *tree, const unsigned char *names,
                                                           const unsigned char *data, std::string *error)
{
    if (!tree || !names || !data) {
        fail(error, "missing table");
        return std::nullopt;
    }
    // The tree's header counts nodes, while the other two count bytes, hence the different units.
    return fromTables(declaredTable(tree, NodeSize), declaredTable(names, 1), declaredTable(data, 1), error);
}

bool VelResourceTree::check(std::string *error)
{
    // Comes first, since the node checks read through these headers and count on the trimmed
    // lengths.
    if (!checkTable(m_tree, TreeMagic, NodeSize, "tree", error) ||
        !checkTable(m_names, NamesMagic, 1, "names", error) || !checkTable(m_data, DataMagic, 1, "data", error))
        return false;
    if (nodeCount() == 0)
        return fail(error, "tree has no root node");
    for (std::uint32_t node = 0; node < nodeCount(); ++node) {
        if (!checkNode(node, error))
            return false;
    }
    if (!isDirectory(Root))
        return fail(error, "root node is not a directory");
    // Comes last, because it reads names and child ranges that checkNode() must already have found
    // in bounds.
    return checkReachability(error);
}

bool VelResourceTree::checkNode(std::uint32_t node, std::string *error)
{
    const std::span<const unsigned char> bytes = nodeBytes(node);
    const std::uint16_t flags = readU16(bytes.data() + NodeFlags);
    // Unknown bits and a non-zero reserved field are refused rather than ignored.
    if ((flags & ~(DirectoryFlag | PackedFlag)) != 0 || readU16(bytes.data() + NodeReserved) != 0)
        return fail(error, nodeText(node) + ": unknown flags");
    if ((flags & DirectoryFlag) && (flags & PackedFlag))
        return fail(error, nodeText(node) + ": a directory cannot be packed");

    const std::uint32_t nameOffset = field(node, NodeName);
    if (node == Root) {
        if (nameOffset != 0)
            return fail(error, "root node has a name");
    } else {
        if (!checkEntry(m_names, nameOffset, NameLengthSize, nodeText(node) + ": name", error))
            return false;
        const std::string_view text = name(node);
        // find() splits paths at slashes, so an empty name or one containing a slash could never
        // be reached.
        if (text.empty() || text == "." || text == ".." || text.find('/') != std::string_view::npos)
            return fail(error, nodeText(node) + ": invalid name '" + std::string(text) + "'");
    }

    const std::uint32_t a = field(node, NodeA);
    const std::uint32_t b = field(node, NodeB);
    if (flags & DirectoryFlag) {
        // The sum is taken in 64 bits so that it cannot wrap. With 5 nodes, 2 children from index
        // 3 end exactly at the count, while 2 from index 4 are refused. Later code can therefore
        // add first and count in 32 bits.
        if (std::uint64_t(a) + b > nodeCount())
            return fail(error, nodeText(node) + ": children run past the node count");
        return true;
    }
    if (b != 0)
        return fail(error, nodeText(node) + ": unknown flags");
    if (!checkEntry(m_data, a, DataLengthSize, nodeText(node) + ": data", error))
        return false;
    if (flags & PackedFlag) {
        m_hasPackedFiles = true;
        // A packed entry starts with its unpacked length in four bytes, followed by the zlib
        // stream.
        const std::span<const unsigned char> entry = fileEntry(node);
        if (entry.size() < DataLengthSize)
            return fail(error, nodeText(node) + ": packed data lacks its unpacked length");
        const std::uint32_t unpacked = readU32(entry.data());
        // Inflated once in full here, so damaged data makes the whole set fail at loading instead
        // of at a later read.
        if (!inflateExactly(entry.subspan(DataLengthSize), unpacked, nullptr))
            return fail(error,
                        nodeText(node) + ": packed data does not inflate to " + std::to_string(unpacked) + " bytes");
    }
    return true;
}

// Every node must be reached exactly once from the root: this rules out cycles, shared subtrees and strays,
// so lookups and listings always terminate. Sorted children are checked on the way for the binary search.
bool VelResourceTree::checkReachability(std::string *error) const
{
    std::vector<bool> seen(nodeCount());
    std::vector<std::uint32_t> pending{Root};
    seen[Root] = true;
    std::uint32_t reached = 1;
    while (!pending.empty()) {
        const std::uint32_t node = pending.back();
        pending.pop_back();
        if (!isDirectory(node))
            continue;
        const std::uint32_t first = field(node, NodeB);
        const std::uint32_t count = field(node, NodeA);
        for (std::uint32_t child = first; child < first + count; ++child) {
            // The root is marked from the start, so a directory that lists the root as its child
            // is caught here too.
            if (seen[child])
                return fail(error, nodeText(child) + ": reached twice (cycle or shared node)");
            // The comparison is strict, so two children with the same name are refused as well.
            // Names compare as unsigned bytes, without regard to locale.
            if (child > first && !(name(child - 1) < name(child)))
                return fail(error, nodeText(node) + ": children not sorted by name");
            seen[child] = true;
            ++reached;
            pending.push_back(child);
        }
    }
    // No node is counted twice, so a smaller count means that some node was never reached; the
    // message names the lowest one.
    if (reached != nodeCount()) {
        const auto stray = std::find(seen.begin(), seen.end(), false) - seen.begin();
        return fail(error, nodeText(static_cast<std::uint32_t>(stray)) + ": not reachable from the root");
    }
    return true;
}

std::uint32_t VelResourceTree::nodeCount() const { return readU32(m_tree.data() + 4); }

std::span<const unsigned char> VelResourceTree::nodeBytes(std::uint32_t node) const
{
    return m_tree.subspan(HeaderSize + std::size_t(node) * NodeSize, NodeSize);
}

std::uint32_t VelResourceTree::field(std::uint32_t node, std::size_t offset) const
{
    return readU32(nodeBytes(node).data() + offset);
}

bool VelResourceTree::isDirectory(std::uint32_t node) const
{
    return readU16(nodeBytes(node).data() + NodeFlags) & DirectoryFlag;
}

bool VelResourceTree::isPacked(std::uint32_t node) const
{
    return readU16(nodeBytes(node).data() + NodeFlags) & PackedFlag;
}

// The view points into the names table and lives no longer than the table does. The root has no
// entry there and gives an empty name.
std::string_view VelResourceTree::name(std::uint32_t node) const
{
    if (node == Root)
        return {};
    const unsigned char *entry = m_names.data() + HeaderSize + field(node, NodeName);
    return {reinterpret_cast<const char *>(entry + NameLengthSize), readU16(entry)};
}

// Meant for files only, as a directory keeps its child count in this field. For a packed file the
// result still includes the unpacked length.
std::span<const unsigned char> VelResourceTree::fileEntry(std::uint32_t node) const
{
    const std::size_t offset = HeaderSize + field(node, NodeA);
    return m_data.subspan(offset + DataLengthSize, readU32(m_data.data() + offset));
}

// Slashes are skipped wherever they stand, so "", "/" and "//" all give the root, and "a/" finds
// "a" even if it is a file. fileOnPath is set only when a further component follows a file.
std::optional<std::uint32_t> VelResourceTree::find(std::string_view path, bool *fileOnPath) const
{
    if (fileOnPath)
        *fileOnPath = false;
    std::uint32_t node = Root;
    std::size_t pos = 0;
    while (pos < path.size()) {
        if (path[pos] == '/') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(path.find('/', pos), path.size());
        const std::string_view component = path.substr(pos, end - pos);
        pos = end;
        if (!isDirectory(node)) {
            if (fileOnPath)
                *fileOnPath = true;
            return std::nullopt;
        }
        const std::uint32_t first = field(node, NodeB);
        const std::uint32_t last = first + field(node, NodeA);
        std::uint32_t low = first, high = last;
        // Finds the first child whose name is not less than the component. With apple, fig and
        // pear at 4 to 6 and fig sought, mid is 5, high becomes 5, mid is 4, low becomes 5, and
        // the search ends on fig.
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            if (name(mid) < component)
                low = mid + 1;
            else
                high = mid;
        }
        // When all names are smaller, low equals last, which is not a child of this directory, so
        // that is tested before the name is read.
        if (low == last || name(low) != component)
            return std::nullopt;
        node = low;
    }
    return node;
}

// Names come in stored order, which check() has found to be sorted; a file gives an empty list.
std::vector<std::string> VelResourceTree::entryList(std::uint32_t node) const
{
    std::vector<std::string> names;
    if (!isDirectory(node))
        return names;
    const std::uint32_t first = field(node, NodeB);
    for (std::uint32_t child = first; child < first + field(node, NodeA); ++child)
        names.emplace_back(name(child));
    return names;
}

bool VelResourceTree::read(std::uint32_t node, std::string *contents) const
{
    if (isDirectory(node))
        return false;
    const std::span<const unsigned char> entry = fileEntry(node);
    if (!isPacked(node)) {
        contents->assign(reinterpret_cast<const char *>(entry.data()), entry.size());
        return true;
    }
    // Inflated into a string of its own, so contents stays untouched if this fails.
    std::string unpacked(readU32(entry.data()), '\0');
    if (!inflateExactly(entry.subspan(DataLengthSize), static_cast<std::uint32_t>(unpacked.size()),
                        reinterpret_cast<unsigned char *>(unpacked.data())))
        return false;
    *contents = std::move(unpacked);
    return true;
}
