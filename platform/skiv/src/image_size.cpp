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

void warnNotPng(const VelUrl &url, const VelObject *shownBy)
{
    velMorlObjectWarning(shownBy, "Image: not a PNG image: " + url.toString());
}

std::optional<VelSkivImageSize> sizeOfRead(const VelUrl &url, const std::string &bytes, const VelObject *shownBy)
{
    std::optional<VelSkivImageSize> size = velSkivPngSize(bytes);
    if (!size)
        warnNotPng(url, shownBy);
    return size;
}

void warnUnreadable(const VelUrl &url, const VelObject *shownBy)
{
    velMorlObjectWarning(shownBy, "Image: cannot open " + url.toString());
}

constexpr int largestFactor = 4;

// Far above any picture a control shows, low enough that a forged header cannot make the decoder claim memory
// without bound.
constexpr std::uint64_t largestPixelCount = std::uint64_t(1) << 24;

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

std::optional<VelSkivImagePixels> velSkivImagePixels(const VelUrl &url, const VelObject *shownBy)
{
    std::string bytes;
    if (!readImage(url, &bytes)) {
        warnUnreadable(url, shownBy);
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        warnNotPng(url, shownBy);
        return std::nullopt;
    }
    const VelSkivImageSize size{int(image.width), int(image.height)};
    if (std::uint64_t(image.width) * image.height > largestPixelCount) {
        png_image_free(&image);
        velMorlObjectWarning(shownBy, "Image: too large to show (" + std::to_string(size.width) + "x" +
                                          std::to_string(size.height) + "): " + url.toString());
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        warnNotPng(url, shownBy);
        return std::nullopt;
    }
    VelSkivImagePixels pixels{size, std::vector<std::uint32_t>(rgba.size() / 4)};
    for (std::size_t i = 0; i < pixels.argb.size(); ++i) {
        const png_byte *p = &rgba[4 * i];
        pixels.argb[i] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    return pixels;
}
