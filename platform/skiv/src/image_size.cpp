/*
 * Finds the size, the fitting file variant and the pixels of PNG pictures, and warns on behalf of
 * the object showing them when that fails. The functions taking a URL read through
 * velSkivReadImage and turn its result into a value or a warning. velSkivPngSize sits below them:
 * the cache calls it on the raw bytes of a file it has just read.
 */
#include <velk/skiv/image_size.h>

#include <array>
#include <cstring>
#include <string>

#include <png.h>

#include <velk/morl/warning.h>
#include <velk/skiv/image_cache.h>

// Takes the size from the PNG header without decoding pixels, so a file whose pixel data is
// damaged can still have a size.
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
    // Nothing finishes this read, so libpng's state has to be released here; the size was copied
    // out before.
    png_image_free(&image);
    return size;
}

namespace {

void warnNotPng(const VelUrl &url, const VelObject *shownBy)
{
    velMorlObjectWarning(shownBy, "Image: not a PNG image: " + url.toString());
}

void warnUnreadable(const VelUrl &url, const VelObject *shownBy)
{
    velMorlObjectWarning(shownBy, "Image: cannot open " + url.toString());
}

// The size of a file that could be read; none, warned of, when it is not a PNG image.
std::optional<VelSkivImageSize> sizeOfRead(const VelUrl &url, const VelSkivImageRead &read, const VelObject *shownBy)
{
    if (!read.size)
        warnNotPng(url, shownBy);
    return read.size;
}

constexpr int largestFactor = 4;

} // namespace

std::optional<VelSkivImageSize> velSkivImageSize(const VelUrl &url, const VelObject *shownBy)
{
    const VelSkivImageRead read = velSkivReadImage(url, false);
    if (!read.readable) {
        warnUnreadable(url, shownBy);
        return std::nullopt;
    }
    return sizeOfRead(url, read, shownBy);
}

std::optional<VelSkivImageFile> velSkivImageFileForRatio(const VelUrl &source, double ratio, const VelObject *shownBy)
{
    // Variants sit beside a NAME.png named by its path alone (a query or fragment would follow the name).
    const std::string &text = source.toString();
    const bool hasVariants = text.ends_with(".png") && !source.hasQuery() && !source.hasFragment();
    // Candidates in order of preference: factors at or above the ratio going up, then the lower
    // ones going down. A ratio of 1.5 gives 2, 3, 4, 1 and a ratio of 3 gives 3, 4, 2, 1. Each
    // factor passes just one of the two comparisons, so the array cannot overflow. Without
    // variants only factor 1 remains.
    std::array<int, largestFactor> factors{};
    std::size_t count = 0;
    for (int factor = 1; factor <= largestFactor; ++factor)
        if (factor >= ratio && (factor == 1 || hasVariants))
            factors[count++] = factor;
    for (int factor = largestFactor; factor >= 1; --factor)
        if (factor < ratio && (factor == 1 || hasVariants))
            factors[count++] = factor;

    for (std::size_t i = 0; i < count; ++i) {
        const int factor = factors[i];
        const VelUrl url =
            factor == 1 ? source : VelUrl(text.substr(0, text.size() - 4) + '@' + std::to_string(factor) + "x.png");
        const VelSkivImageRead read = velSkivReadImage(url, false);
        // A variant that cannot be read is passed over without a warning, since not every factor
        // needs a file.
        if (!read.readable)
            continue;
        const std::optional<VelSkivImageSize> size = sizeOfRead(url, read, shownBy);
        // A readable candidate that is no PNG ends the search: it has been warned of, and no other
        // factor is tried.
        if (!size)
            return std::nullopt;
        return VelSkivImageFile{url, factor, *size};
    }
    // Names the source as it was given, not the last variant tried.
    warnUnreadable(source, shownBy);
    return std::nullopt;
}

std::shared_ptr<const VelSkivImagePixels> velSkivImagePixels(const VelUrl &url, const VelObject *shownBy)
{
    VelSkivImageRead read = velSkivReadImage(url, true);
    if (!read.readable) {
        warnUnreadable(url, shownBy);
        return nullptr;
    }
    // Without a size the pixels are null and sizeOfRead has already warned, so both cases can
    // return them as they are.
    if (!sizeOfRead(url, read, shownBy) || read.pixels)
        return std::move(read.pixels);
    const VelSkivImageSize size = *read.size;
    // The header was readable but decoding gave nothing. The same limit as in the decoder tells a
    // picture refused for its size from one with broken data.
    if (std::size_t(size.width) * std::size_t(size.height) > velSkivLargestImagePixelCount)
        velMorlObjectWarning(shownBy, "Image: too large to show (" + std::to_string(size.width) + "x" +
                                          std::to_string(size.height) + "): " + url.toString());
    else
        warnNotPng(url, shownBy);
    return nullptr;
}
