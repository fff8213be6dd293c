#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <velk/global.h>
#include <velk/url.h>
#include <velk/skiv/image_size.h>

// What an image file held, read once for every item of the process that shows it. The files are the process's
// (resource sets and disk), so one cache serves all threads; its lock is taken once per look-up. An entry is
// read again once a resource set was registered or unregistered (for "velres:" files) or the file's size or
// modification time changed (for files on disk), so a picture that changed is never shown stale. The entries
// are bounded by the bytes they hold, the least recently used dropped first.
struct VelSkivImageRead
{
    bool readable = false;
    std::optional<VelSkivImageSize> size;             // none when not a PNG image
    std::shared_ptr<const VelSkivImagePixels> pixels; // when asked for and the data could be decoded
};

// The biggest picture the cache decodes: far above any a control shows, low enough that a forged header cannot
// make the decoder claim memory without bound.
inline constexpr std::size_t velSkivLargestImagePixelCount = std::size_t(1) << 24;

// The file at the URL as read by velReadFile; its pixels are decoded only when asked for.
VEL_EXPORT VelSkivImageRead velSkivReadImage(const VelUrl &url, bool withPixels);

// The bound on the bytes kept (16 MiB at first); setting it drops entries beyond the new bound. A picture
// larger than the bound is decoded for its caller but not kept.
VEL_EXPORT std::size_t velSkivImageCacheLimit();
VEL_EXPORT void velSkivSetImageCacheLimit(std::size_t bytes);
// The bytes kept now.
VEL_EXPORT std::size_t velSkivImageCacheBytes();
