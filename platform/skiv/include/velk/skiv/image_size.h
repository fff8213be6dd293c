#pragma once

#include <optional>
#include <string_view>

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

// None when the bytes are not a PNG image.
VEL_EXPORT std::optional<VelSkivImageSize> velSkivPngSize(std::string_view bytes);
// The image at a URL: "velres:" from the resources, "file:" and relative references from disk. None, with a
// warning that names the URL (after the document location of the item that shows it, when given), when it
// cannot be read or is not a PNG image.
VEL_EXPORT std::optional<VelSkivImageSize> velSkivImageSize(const VelUrl &url, const VelObject *shownBy = nullptr);
