#include <velk/skiv/image_size.h>

#include <array>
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

namespace {

bool readImage(const VelUrl &url, std::string *bytes)
{
    return velReadFile(url.isLocalFile() ? url.toLocalFile() : url.toString(), bytes);
}

std::optional<VelSkivImageSize> sizeOfRead(const VelUrl &url, const std::string &bytes, const VelObject *shownBy)
{
    std::optional<VelSkivImageSize> size = velSkivPngSize(bytes);
    if (!size)
        velMorlObjectWarning(shownBy, "Image: not a PNG image: " + url.toString());
    return size;
}

void warnUnreadable(const VelUrl &url, const VelObject *shownBy)
{
    velMorlObjectWarning(shownBy, "Image: cannot open " + url.toString());
}

constexpr int largestFactor = 4;

} // namespace

std::optional<VelSkivImageSize> velSkivImageSize(const VelUrl &url, const VelObject *shownBy)
{
    std::string bytes;
    if (!readImage(url, &bytes)) {
        warnUnreadable(url, shownBy);
        return std::nullopt;
    }
    return sizeOfRead(url, bytes, shownBy);
}

std::optional<VelSkivImageFile> velSkivImageFileForRatio(const VelUrl &source, double ratio, const VelObject *shownBy)
{
    // Variants sit beside a NAME.png named by its path alone (a query or fragment would follow the name).
    const std::string &text = source.toString();
    const bool hasVariants = text.ends_with(".png") && !source.hasQuery() && !source.hasFragment();
    std::array<int, largestFactor> factors{};
    std::size_t count = 0;
    for (int factor = 1; factor <= largestFactor; ++factor)
        if (factor >= ratio && (factor == 1 || hasVariants))
            factors[count++] = factor;
    for (int factor = largestFactor; factor >= 1; --factor)
        if (factor < ratio && (factor == 1 || hasVariants))
            factors[count++] = factor;

    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const int factor = factors[i];
        const VelUrl url =
            factor == 1 ? source : VelUrl(text.substr(0, text.size() - 4) + '@' + std::to_string(factor) + "x.png");
        if (!readImage(url, &bytes))
            continue;
        const std::optional<VelSkivImageSize> size = sizeOfRead(url, bytes, shownBy);
        if (!size)
            return std::nullopt;
        return VelSkivImageFile{url, factor, *size};
    }
    warnUnreadable(source, shownBy);
    return std::nullopt;
}
