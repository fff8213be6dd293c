// Draws the module's check-mark and arrow images at their four densities and writes them as PNG files.
// Usage: estrel-image-generator OUTPUT_DIR
//
// Each picture is one polyline stroked one pixel wide per density unit, blue on transparent. Coverage is
// counted on a grid of 8x8 samples per pixel with exact integer geometry, so that every compiler and build
// draws the same pixels; with fixed compression settings and no time chunk the files are reproducible.

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int samplesPerAxis = 8;
// Positions are counted in units of half a sample step, so that sample centres, the pictures' half-pixel
// points and the stroke's radius are all whole numbers.
constexpr int unitsPerPixel = 2 * samplesPerAxis;

constexpr png_byte strokeRed = 0x00, strokeGreen = 0x00, strokeBlue = 0xff;

struct Point
{
    int x, y;
};

struct Size
{
    int width, height;
};

struct Picture
{
    std::string name;
    int baseSize;              // width and height at density 1
    std::array<Size, 4> sizes; // at densities 1 to 4
    std::vector<Point> stroke; // in half pixels at density 1
    int paletteDensity = 0;    // the density written with a palette instead of RGBA, if any
};

std::vector<Point> mirrored(const std::vector<Point> &stroke, int baseSize)
{
    std::vector<Point> result;
    for (const Point &p : stroke)
        result.push_back({2 * baseSize - p.x, p.y});
    return result;
}

std::vector<Picture> pictures()
{
    const std::vector<Point> leftChevron = {{17, 1}, {7, 12}, {17, 23}};
    return {
        {"checkmark", 20, {{{20, 20}, {40, 40}, {59, 60}, {80, 80}}}, {{5, 21}, {15, 31}, {35, 9}}},
        {"downarrow", 32, {{{32, 32}, {64, 64}, {96, 96}, {128, 128}}}, {{22, 27}, {32, 37}, {42, 27}}},
        {"leftarrow", 12, {{{12, 12}, {24, 24}, {36, 36}, {48, 48}}}, leftChevron, 4},
        {"rightarrow", 12, {{{12, 12}, {24, 24}, {36, 36}, {48, 48}}}, mirrored(leftChevron, 12)},
    };
}

struct Segment
{
    std::int64_t ax, ay, bx, by;
};

bool withinRadius(const Segment &s, std::int64_t px, std::int64_t py, std::int64_t radius)
{
    const std::int64_t dx = s.bx - s.ax, dy = s.by - s.ay;
    const std::int64_t qx = px - s.ax, qy = py - s.ay;
    const std::int64_t along = qx * dx + qy * dy;
    const std::int64_t length2 = dx * dx + dy * dy;
    const std::int64_t radius2 = radius * radius;
    if (along <= 0)
        return qx * qx + qy * qy <= radius2;
    if (along >= length2) {
        const std::int64_t ex = px - s.bx, ey = py - s.by;
        return ex * ex + ey * ey <= radius2;
    }
    const std::int64_t cross = qx * dy - qy * dx;
    return cross * cross <= radius2 * length2;
}

// Alpha per pixel, row by row: the share of samples within the stroke's radius of the polyline.
std::vector<png_byte> render(const Picture &picture, int density, Size size)
{
    // Centre the scaled picture; only an odd size (59 at density 3) shifts it by half a pixel.
    const std::int64_t scale = unitsPerPixel / 2 * density;
    const std::int64_t offsetX = std::int64_t(unitsPerPixel) * (size.width - picture.baseSize * density) / 2;
    const std::int64_t offsetY = std::int64_t(unitsPerPixel) * (size.height - picture.baseSize * density) / 2;
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < picture.stroke.size(); ++i) {
        const Point a = picture.stroke[i - 1], b = picture.stroke[i];
        segments.push_back(
            {a.x * scale + offsetX, a.y * scale + offsetY, b.x * scale + offsetX, b.y * scale + offsetY});
    }
    const std::int64_t radius = unitsPerPixel / 2 * density;

    std::vector<png_byte> alpha;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            int covered = 0;
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    const std::int64_t px = std::int64_t(x) * unitsPerPixel + 2 * sx + 1;
                    const std::int64_t py = std::int64_t(y) * unitsPerPixel + 2 * sy + 1;
                    for (const Segment &s : segments) {
                        if (withinRadius(s, px, py, radius)) {
                            ++covered;
                            break;
                        }
                    }
                }
            }
            constexpr int total = samplesPerAxis * samplesPerAxis;
            alpha.push_back(png_byte((covered * 255 + total / 2) / total));
        }
    }
    return alpha;
}

struct Encoded
{
    Size size;
    int colorType;
    int bytesPerPixel;
    std::vector<png_byte> pixels;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
};

Encoded encodeRgba(Size size, const std::vector<png_byte> &alpha)
{
    Encoded image{size, PNG_COLOR_TYPE_RGBA, 4, {}, {}, {}};
    for (png_byte a : alpha)
        image.pixels.insert(image.pixels.end(), {strokeRed, strokeGreen, strokeBlue, a});
    return image;
}

// Every pixel is the stroke colour at some alpha, so one palette entry per alpha value present keeps the
// picture exact.
Encoded encodePalette(Size size, const std::vector<png_byte> &alpha)
{
    Encoded image{size, PNG_COLOR_TYPE_PALETTE, 1, {}, {}, {}};
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (png_byte a : alpha)
        indexOf[a] = 0;
    for (int a = 0; a < 256; ++a) {
        if (indexOf[a] < 0)
            continue;
        indexOf[a] = int(image.palette.size());
        image.palette.push_back({strokeRed, strokeGreen, strokeBlue});
        image.paletteAlpha.push_back(png_byte(a));
    }
    for (png_byte a : alpha)
        image.pixels.push_back(png_byte(indexOf[a]));
    return image;
}

bool save(const std::filesystem::path &path, const Encoded &image)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::vector<png_const_bytep> rows;
    const std::size_t rowBytes = std::size_t(image.size.width) * image.bytesPerPixel;
    for (int y = 0; y < image.size.height; ++y)
        rows.push_back(image.pixels.data() + y * rowBytes);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // No C++ object is created between here and the end, so a libpng error may jump back safely.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   image.colorType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
    png_set_IHDR(png, info, png_uint_32(image.size.width), png_uint_32(image.size.height), 8, image.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (image.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, image.palette.data(), int(image.palette.size()));
        png_set_tRNS(png, info, image.paletteAlpha.data(), int(image.paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), png_uint_32(rows.size()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    constexpr std::array<const char *, 4> suffixes = {"", "@2x", "@3x", "@4x"};
    for (const Picture &picture : pictures()) {
        for (int density = 1; density <= 4; ++density) {
            const Size size = picture.sizes[density - 1];
            const std::vector<png_byte> alpha = render(picture, density, size);
            const Encoded image =
                density == picture.paletteDensity ? encodePalette(size, alpha) : encodeRgba(size, alpha);
            const std::filesystem::path path = dir / (picture.name + suffixes[density - 1] + ".png");
            if (!save(path, image)) {
                std::fprintf(stderr, "%s: cannot write\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
