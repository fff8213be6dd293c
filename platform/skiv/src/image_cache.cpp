/*
 * Reads pictures through a size-limited cache shared by the whole process and keyed by path.
 * velSkivReadImage takes a stamp of the file, returns the kept entry when its stamp still matches,
 * and otherwise reads the file, measures it, decodes it on request and keeps the result. Entries
 * sit in a list ordered by use, with an index of iterators into it, and are dropped from the far
 * end when their bytes exceed the limit. The cache's public methods take the mutex; the private
 * drop and trim rely on their caller holding it.
 */
#include <velk/skiv/image_cache.h>

#include <cstring>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include <png.h>

#include <velk/resource.h>

namespace {

// What tells whether a kept entry still holds: for resources the count of set changes, for files on disk their
// size and modification time; none while the file cannot be found.
struct Stamp
{
    std::uint64_t changes = 0;
    std::uintmax_t fileSize = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp &) const = default;
};

std::optional<Stamp> stampOf(const std::string &path, bool isResource)
{
    // The file fields stay at zero, so two resource stamps differ only when the change count does.
    if (isResource)
        return Stamp{velResourceSetChanges(), 0, {}};
    std::error_code error;
    Stamp stamp;
    // The error_code overloads make a missing file an empty result instead of an exception.
    stamp.fileSize = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return stamp;
}

std::shared_ptr<const VelSkivImagePixels> decode(const std::string &bytes)
{
    png_image image;
    // libpng's simplified API requires a zeroed structure with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Only the header has been read here, so a picture with too many pixels is refused before its
    // buffer is allocated. The product is taken in size_t, not in 32 bits.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::size_t(image.width) * image.height > velSkivLargestImagePixelCount) {
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    // The row stride of 0 asks for rows packed without gaps, which the 4 * i indexing below
    // depends on.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    auto pixels = std::make_shared<VelSkivImagePixels>();
    pixels->size = {int(image.width), int(image.height)};
    pixels->argb.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels->argb.size(); ++i) {
        const png_byte *p = &rgba[4 * i];
        // Packs each pixel as 0xAARRGGBB: the bytes 10 20 30 FF (hex, in RGBA order) become
        // 0xFF102030.
        pixels->argb[i] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    return pixels;
}

struct Entry
{
    std::string path;
    Stamp stamp;
    VelSkivImageRead read;
    bool decoded = false; // whether read.pixels was tried
    // Filled in by Cache::keep; drop subtracts the same figure, so it must not change while the
    // entry is kept.
    std::size_t bytes = 0;
};

std::size_t bytesOf(const Entry &entry)
{
    // The path counts twice because the index holds its own copy as the key.
    return sizeof(Entry) + 2 * entry.path.size() +
           (entry.read.pixels ? sizeof(VelSkivImagePixels) + entry.read.pixels->argb.size() * 4 : 0);
}

class Cache
{
public:
    // The kept entry for the path when it still holds and has what is asked for.
    std::optional<VelSkivImageRead> find(const std::string &path, const Stamp &stamp, bool withPixels)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_index.find(path);
        if (found == m_index.end())
            return std::nullopt;
        const auto entry = found->second;
        // An entry kept without a decoding attempt cannot answer a request for pixels, unless it
        // has no size: then there is nothing to decode. A decoding that failed is kept too and not
        // repeated while the stamp holds.
        if (!(entry->stamp == stamp) || (withPixels && !entry->decoded && entry->read.size))
            return std::nullopt;
        // Marks the entry as most recently used. Splicing moves the list node itself, so the
        // iterator held by the index stays valid.
        m_entries.splice(m_entries.begin(), m_entries, entry);
        return entry->read;
    }

    void keep(Entry entry)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_index.find(entry.path);
        // The older entry goes even when the new one turns out too large to keep, since a new read
        // has replaced it.
        if (found != m_index.end())
            drop(found->second);
        entry.bytes = bytesOf(entry);
        // An entry over the limit on its own would make trim() empty the whole cache, this entry
        // included.
        if (entry.bytes > m_limit)
            return;
        m_entries.push_front(std::move(entry));
        m_index.emplace(m_entries.front().path, m_entries.begin());
        m_bytes += m_entries.front().bytes;
        trim();
    }

    void forget(const std::string &path)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_index.find(path);
        if (found != m_index.end())
            drop(found->second);
    }

    std::size_t limit()
    {
        std::lock_guard lock(m_mutex);
        return m_limit;
    }

    void setLimit(std::size_t bytes)
    {
        std::lock_guard lock(m_mutex);
        // A lower limit takes effect at once through trim(); a limit of 0 empties the cache.
        m_limit = bytes;
        trim();
    }

    std::size_t bytes()
    {
        std::lock_guard lock(m_mutex);
        return m_bytes;
    }

private:
    using Position = std::list<Entry>::iterator;

    void drop(Position entry)
    {
        m_bytes -= entry->bytes;
        // The index entry goes first, because the path used to find it lives in the list node
        // erased next.
        m_index.erase(entry->path);
        m_entries.erase(entry);
    }

    void trim()
    {
        // m_bytes is the sum over the kept entries, so it reaches 0 with the last of them and the
        // loop ends before std::prev could meet an empty list.
        while (m_bytes > m_limit)
            drop(std::prev(m_entries.end()));
    }

    std::mutex m_mutex;
    std::list<Entry> m_entries; // the most recently used first
    std::unordered_map<std::string, Position> m_index;
    std::size_t m_bytes = 0;
    // 16 << 20 bytes, that is 16 MiB, until setLimit changes it.
    std::size_t m_limit = std::size_t(16) << 20;
};

// Never destroyed: items destroyed by static destructors at exit may still read pictures.
Cache &cache()
{
    static Cache *instance = new Cache;
    return *instance;
}

} // namespace

VelSkivImageRead velSkivReadImage(const VelUrl &url, bool withPixels)
{
    std::string path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const bool isResource = VelResource::isResource(path);
    // Taken before the file is read: if the file changes in between, the entry carries the older
    // stamp and will not match the next one.
    const std::optional<Stamp> stamp = stampOf(path, isResource);
    if (!stamp) {
        // The file cannot be found, so its entry would only take up room.
        cache().forget(path);
        return {};
    }
    if (std::optional<VelSkivImageRead> kept = cache().find(path, *stamp, withPixels))
        return *std::move(kept);

    // The mutex is not held from here to keep(), so a slow read does not block other lookups. Two
    // threads that miss the same path both read it, and the later result replaces the earlier.
    Entry entry{std::move(path), *stamp, {}, withPixels, 0};
    std::string bytes;
    entry.read.readable = velReadFile(entry.path, &bytes);
    if (entry.read.readable) {
        entry.read.size = velSkivPngSize(bytes);
        if (withPixels && entry.read.size)
            entry.read.pixels = decode(bytes);
    }
    // Copied before the entry is moved into the cache, which may drop it at once if it is too
    // large.
    VelSkivImageRead read = entry.read;
    cache().keep(std::move(entry));
    return read;
}

std::size_t velSkivImageCacheLimit() { return cache().limit(); }

void velSkivSetImageCacheLimit(std::size_t bytes) { cache().setLimit(bytes); }

std::size_t velSkivImageCacheBytes() { return cache().bytes(); }
