#pragma once

// Writes small PNG pictures for tests that need files of given pixel sizes.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

// A grey picture of width x height pixels at path; false when it cannot be written.
inline bool velTestWritePng(const std::string &path, int width, int height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_GRAY;
    const std::vector<png_byte> pixels(std::size_t(width) * std::size_t(height), 0x80);
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// A picture of width x height pixels at path, given row by row from the top as 0xAARRGGBB; false when it cannot
// be written.
inline bool velTestWriteArgbPng(const std::string &path, int width, int height, const std::vector<std::uint32_t> &argb)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba;
    for (std::uint32_t pixel : argb)
        for (int shift : {16, 8, 0, 24})
            rgba.push_back(png_byte(pixel >> shift));
    return rgba.size() == 4 * std::size_t(width) * std::size_t(height) &&
           png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}
