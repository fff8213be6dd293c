// Feeds arbitrary bytes to the resource-tree checks as the three tables of a set. Input: two big-endian
// 16-bit sizes (tree, names), then the tree, the names and, in the rest, the data table. A set the sized check
// accepts is registered through the bare-pointer interface, every file and listing is read, and it is
// unregistered again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <velk/log.h>
#include <velk/resource.h>
#include <velk/resource_tree.h>

namespace {

// Each table in a heap block of its exact size, so that any read past it is caught.
std::unique_ptr<unsigned char[]> exactCopy(const std::uint8_t *bytes, std::size_t size)
{
    auto copy = std::make_unique<unsigned char[]>(size);
    std::copy(bytes, bytes + size, copy.get());
    return copy;
}

void walk(const std::string &dir, std::size_t depthLeft)
{
    for (const std::string &name : VelResource::entryList(dir)) {
        const std::string path = dir + "/" + name;
        std::string contents;
        if (VelResource::isDirectory(path) && depthLeft > 0)
            walk(path, depthLeft - 1);
        else
            VelResource::read(path, &contents);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velInstallMessageHandler([](VelMsgType, const VelMessageContext &, const std::string &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *input, std::size_t size)
{
    if (size < 4)
        return 0;
    std::size_t treeSize = std::min<std::size_t>(input[0] << 8 | input[1], size - 4);
    std::size_t namesSize = std::min<std::size_t>(input[2] << 8 | input[3], size - 4 - treeSize);
    const std::uint8_t *at = input + 4;
    const auto tree = exactCopy(at, treeSize);
    const auto names = exactCopy(at + treeSize, namesSize);
    const std::size_t dataSize = size - 4 - treeSize - namesSize;
    const auto data = exactCopy(at + treeSize + namesSize, dataSize);

    std::string error;
    const auto set =
        VelResourceTree::fromTables({tree.get(), treeSize}, {names.get(), namesSize}, {data.get(), dataSize}, &error);
    if (!set)
        return 0;
    for (std::uint32_t node = 0; node < set->nodeCount(); ++node) {
        std::string contents;
        set->read(node, &contents);
        set->entryList(node);
    }
    // The bare-pointer interface must agree with the sized check on every set it accepted.
    if (!velRegisterResourceData(3, tree.get(), names.get(), data.get()))
        __builtin_trap();
    walk(":", set->nodeCount());
    const int version = 3 + (set->hasPackedFiles() ? velk_resourceFeatureZlib : 0);
    if (!velUnregisterResourceData(version, tree.get(), names.get(), data.get()))
        __builtin_trap();
    return 0;
}
