#include <velk/morl/plugin_metadata.h>

#include <cbor.h>

#include <memory>

namespace {

constexpr std::size_t headerSize = 4;

// A real record nests two levels (map, uri array); the limit keeps a hostile one from driving libcbor's
// recursive release of nested items to the end of the stack.
constexpr std::size_t maxNesting = 64;

VelMorlPluginMetadataResult failure(std::string message, std::size_t offset)
{
    VelMorlPluginMetadataResult result;
    result.error = std::move(message);
    result.errorOffset = offset;
    return result;
}

// libcbor allocates a definite container's slots as soon as it reads the declared count, so a few bytes could
// ask for gigabytes. Walking the item's heads with the streaming decoder first bounds every count by the
// bytes that are left, bounds the nesting, and finds where the item ends.
struct ItemWalk
{
    struct Open
    {
        std::size_t itemsLeft; // of a definite container
        std::size_t itemsSeen; // of an indefinite one
        bool indefinite;
        bool map;
    };

    std::vector<Open> open;
    std::size_t bytesLeft = 0;
    bool ended = false;
    const char *problem = nullptr;

    static ItemWalk &of(void *context) { return *static_cast<ItemWalk *>(context); }

    void itemEnded()
    {
        while (!open.empty()) {
            Open &top = open.back();
            if (top.indefinite) {
                ++top.itemsSeen;
                return;
            }
            if (--top.itemsLeft > 0)
                return;
            open.pop_back();
        }
        ended = true;
    }

    void start(std::size_t items, bool indefinite, bool map = false)
    {
        if (!indefinite && items == 0) {
            itemEnded();
            return;
        }
        if (open.size() == maxNesting) {
            problem = "nesting deeper than 64 levels";
            return;
        }
        open.push_back({items, 0, indefinite, map});
    }

    // Every item takes at least one byte, so a count beyond the remaining bytes cannot be honest.
    void startDefinite(std::size_t declared, bool map)
    {
        const std::size_t itemsPerEntry = map ? 2 : 1;
        if (declared > bytesLeft / itemsPerEntry) {
            problem = "a container declares more items than the data holds";
            return;
        }
        start(declared * itemsPerEntry, false);
    }

    void breakItem()
    {
        if (open.empty() || !open.back().indefinite) {
            problem = "break outside an indefinite-length item";
            return;
        }
        if (open.back().map && open.back().itemsSeen % 2 != 0) {
            problem = "map key without a value";
            return;
        }
        open.pop_back();
        itemEnded();
    }
};

template <typename... Args>
void leaf(void *context, Args...)
{
    ItemWalk::of(context).itemEnded();
}

void indefinite(void *context) { ItemWalk::of(context).start(0, true); }
void indefiniteMap(void *context) { ItemWalk::of(context).start(0, true, true); }

cbor_callbacks walkCallbacks()
{
    cbor_callbacks callbacks = cbor_empty_callbacks;
    callbacks.uint8 = leaf<std::uint8_t>;
    callbacks.uint16 = leaf<std::uint16_t>;
    callbacks.uint32 = leaf<std::uint32_t>;
    callbacks.uint64 = leaf<std::uint64_t>;
    callbacks.negint8 = leaf<std::uint8_t>;
    callbacks.negint16 = leaf<std::uint16_t>;
    callbacks.negint32 = leaf<std::uint32_t>;
    callbacks.negint64 = leaf<std::uint64_t>;
    callbacks.byte_string = leaf<cbor_data, std::size_t>;
    callbacks.string = leaf<cbor_data, std::size_t>;
    callbacks.float2 = leaf<float>;
    callbacks.float4 = leaf<float>;
    callbacks.float8 = leaf<double>;
    callbacks.undefined = leaf<>;
    callbacks.null = leaf<>;
    callbacks.boolean = leaf<bool>;
    callbacks.byte_string_start = indefinite;
    callbacks.string_start = indefinite;
    callbacks.indef_array_start = indefinite;
    callbacks.indef_map_start = indefiniteMap;
    callbacks.array_start = [](void *context, std::size_t size) { ItemWalk::of(context).startDefinite(size, false); };
    callbacks.map_start = [](void *context, std::size_t size) { ItemWalk::of(context).startDefinite(size, true); };
    callbacks.tag = [](void *context, std::uint64_t) { ItemWalk::of(context).start(1, false); };
    callbacks.indef_break = [](void *context) { ItemWalk::of(context).breakItem(); };
    return callbacks;
}

struct ItemExtent
{
    std::size_t end = 0;           // where the item ends, when problem is null
    const char *problem = nullptr; // else why it cannot be loaded, found at `end`
};

ItemExtent measureItem(const unsigned char *data, std::size_t size)
{
    static const cbor_callbacks callbacks = walkCallbacks();
    ItemWalk walk;
    std::size_t pos = 0;
    while (!walk.ended) {
        constexpr const char *truncated = "data ends inside an item";
        if (pos == size)
            return {pos, truncated};
        walk.bytesLeft = size - pos;
        const cbor_decoder_result step = cbor_stream_decode(data + pos, size - pos, &callbacks, &walk);
        if (step.status == CBOR_DECODER_NEDATA)
            return {pos, truncated};
        if (step.status != CBOR_DECODER_FINISHED || step.read == 0)
            return {pos, "invalid item"};
        if (walk.problem)
            return {pos, walk.problem};
        pos += step.read;
    }
    return {pos, nullptr};
}

struct ItemRelease
{
    void operator()(cbor_item_t *item) const { cbor_decref(&item); }
};
using ItemPtr = std::unique_ptr<cbor_item_t, ItemRelease>;

std::optional<std::string> textOf(const cbor_item_t *item)
{
    if (!cbor_isa_string(item))
        return std::nullopt;
    if (cbor_string_is_definite(item)) {
        const std::size_t length = cbor_string_length(item);
        if (length == 0)
            return std::string();
        return std::string(reinterpret_cast<const char *>(cbor_string_handle(item)), length);
    }
    std::string text;
    cbor_item_t **chunks = cbor_string_chunks_handle(item);
    for (std::size_t i = 0, n = cbor_string_chunk_count(item); i < n; ++i) {
        const std::optional<std::string> chunk = textOf(chunks[i]);
        if (!chunk)
            return std::nullopt;
        text += *chunk;
    }
    return text;
}

enum Key { InterfaceIdKey, ClassNameKey, UriKey, KeyCount };

std::optional<Key> knownKey(const cbor_item_t *key)
{
    if (cbor_isa_uint(key)) {
        switch (cbor_get_int(key)) {
        case 2: return InterfaceIdKey;
        case 3: return ClassNameKey;
        default: return std::nullopt;
        }
    }
    if (textOf(key) == "uri")
        return UriKey;
    return std::nullopt;
}

constexpr const char *keyNames[KeyCount] = {"2", "3", "uri"};

} // namespace

VelMorlPluginMetadataResult velMorlParsePluginMetadata(const unsigned char *data, std::size_t length)
{
    if (data == nullptr || length <= headerSize)
        return failure("metadata too short", length);
    if (data[0] != velMorlPluginMetadataFormatVersion)
        return failure("unsupported metadata format version " + std::to_string(data[0]), 0);
    if (data[1] != velMorlToolkitMajorVersion)
        return failure("plugin built for toolkit major " + std::to_string(data[1]), 1);
    if (data[2] > velMorlToolkitMinorVersion)
        return failure("plugin built for toolkit " + std::to_string(data[1]) + "." + std::to_string(data[2]) +
                           ", newer than " + std::to_string(velMorlToolkitMajorVersion) + "." +
                           std::to_string(velMorlToolkitMinorVersion),
                       2);

    const unsigned char *cbor = data + headerSize;
    const std::size_t cborSize = length - headerSize;
    const ItemExtent extent = measureItem(cbor, cborSize);
    if (extent.problem)
        return failure(std::string("malformed CBOR: ") + extent.problem, headerSize + extent.end);
    // The query function gives the exact length, so anything behind the map means the length is wrong.
    if (extent.end != cborSize)
        return failure("trailing bytes after the metadata map", headerSize + extent.end);

    cbor_load_result loaded{};
    const ItemPtr root(cbor_load(cbor, extent.end, &loaded));
    if (!root || loaded.error.code != CBOR_ERR_NONE)
        return failure("malformed CBOR", headerSize + loaded.error.position);
    if (!cbor_isa_map(root.get()))
        return failure("metadata is not a CBOR map", headerSize);

    const cbor_item_t *values[KeyCount] = {};
    const cbor_pair *pairs = cbor_map_handle(root.get());
    for (std::size_t i = 0, n = cbor_map_size(root.get()); i < n; ++i) {
        const std::optional<Key> key = knownKey(pairs[i].key);
        if (!key)
            continue;
        if (values[*key])
            return failure(std::string("duplicate key ") + keyNames[*key], headerSize);
        values[*key] = pairs[i].value;
    }

    VelMorlPluginMetadata metadata;
    metadata.formatVersion = data[0];
    metadata.major = data[1];
    metadata.minor = data[2];
    metadata.flags = data[3];

    if (!values[InterfaceIdKey])
        return failure("missing interface identifier", headerSize);
    std::optional<std::string> interfaceId = textOf(values[InterfaceIdKey]);
    if (!interfaceId)
        return failure("interface identifier is not a text string", headerSize);
    if (*interfaceId != velMorlExtensionInterfaceId)
        return failure("wrong interface identifier: " + *interfaceId, headerSize);
    metadata.interfaceId = std::move(*interfaceId);

    if (!values[ClassNameKey])
        return failure("missing class name", headerSize);
    std::optional<std::string> className = textOf(values[ClassNameKey]);
    if (!className)
        return failure("class name is not a text string", headerSize);
    metadata.className = std::move(*className);

    const cbor_item_t *uris = values[UriKey];
    if (!uris)
        return failure("missing uri list", headerSize);
    if (!cbor_isa_array(uris))
        return failure("uri is not an array", headerSize);
    cbor_item_t **entries = cbor_array_handle(uris);
    for (std::size_t i = 0, n = cbor_array_size(uris); i < n; ++i) {
        std::optional<std::string> uri = textOf(entries[i]);
        if (!uri)
            return failure("uri entry " + std::to_string(i) + " is not a text string", headerSize);
        metadata.uris.push_back(std::move(*uri));
    }

    VelMorlPluginMetadataResult result;
    result.metadata = std::move(metadata);
    return result;
}
