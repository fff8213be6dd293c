#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/url.h>

class VelObject;

// The size in pixels of a PNG image, read from its header.
struct VelSkivImageSize
{
    int width = 0;
    int height = 0;
    bool operator==(const VelSkivImageSize &) const = default;
};

// The file that shows an image source: the source itself (factor 1) or its density variant, NAME@2x.png, @3x
// or @4x beside a NAME.png (factor 2, 3, 4), drawn that many times larger.
struct VelSkivImageFile
{
    VelUrl url;
    int factor = 1;
    VelSkivImageSize size; // in pixels
    bool operator==(const VelSkivImageFile &) const = default;
};

// The pixels of an image, row by row from the top, each 0xAARRGGBB with its colour not premultiplied.
struct VelSkivImagePixels
{
    VelSkivImageSize size;
    std::vector<std::uint32_t> argb;
};

// None when the bytes are not a PNG image.
VEL_EXPORT std::optional<VelSkivImageSize> velSkivPngSize(std::string_view bytes);
// The image at a URL: "velres:" from the resources, "file:" and relative references from disk. None, with a
// warning that names the URL (after the document location of the item that shows it, when given), when it
// cannot be read or is not a PNG image.
VEL_EXPORT std::optional<VelSkivImageSize> velSkivImageSize(const VelUrl &url, const VelObject *shownBy = nullptr);
// The file that suits a device pixel ratio: of the source and its variants, the one with the smallest factor
// at or above the ratio, else the largest below it, that can be read. None, warned of as velSkivImageSize
// does (the source named when no file can be read, the file when it is not a PNG image), when there is none.
VEL_EXPORT std::optional<VelSkivImageFile> velSkivImageFileForRatio(const VelUrl &source, double ratio,
                                                                    const VelObject *shownBy = nullptr);
// The decoded pixels of the image at a URL, for items that draw them. None, warned of as velSkivImageSize does,
// when it cannot be read, is not a PNG image or its data cannot be decoded, or (with its size) when it is too
// large to hold. Shared with every item that shows the same file (<velk/skiv/image_cache.h>).
VEL_EXPORT std::shared_ptr<const VelSkivImagePixels> velSkivImagePixels(const VelUrl &url,
                                                                        const VelObject *shownBy = nullptr);
