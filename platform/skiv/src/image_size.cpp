#include <velk/skiv/image_size.h>

#include <cstring>
#include <string>

#include <png.h>

#include <velk/resource.h>
#include <velk/morl/warning.h>

std::optional<VelSkivImageSize> velSkivPngSize(std::string_view bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    const VelSkivImageSize size{int(image.width), int(image.height)};
    png_image_free(&image);
    return size;
}

std::optional<VelSkivImageSize> velSkivImageSize(const VelUrl &url, const VelObject *shownBy)
{
    const std::string location = url.isLocalFile() ? url.toLocalFile() : url.toString();
    std::string bytes;
    if (!velReadFile(location, &bytes)) {
        velMorlObjectWarning(shownBy, "Image: cannot open " + url.toString());
        return std::nullopt;
    }
    std::optional<VelSkivImageSize> size = velSkivPngSize(bytes);
    if (!size)
        velMorlObjectWarning(shownBy, "Image: not a PNG image: " + url.toString());
    return size;
}
