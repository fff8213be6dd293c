#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path imagesDir = VELK_SOURCE_DIR "/imports/VelkSkiv/Controls/Estrel/images";
const std::string generator = VELK_BUILD_DIR "/style/estrel-image-generator";

enum class Pointing { Nowhere, Left, Right, Down };

struct ImageCase
{
    const char *file;
    int width, height;
    bool palette;
    Pointing pointing;
};

constexpr ImageCase imageCases[] = {
    {"checkmark.png", 20, 20, false, Pointing::Nowhere},    {"checkmark@2x.png", 40, 40, false, Pointing::Nowhere},
    {"checkmark@3x.png", 59, 60, false, Pointing::Nowhere}, {"checkmark@4x.png", 80, 80, false, Pointing::Nowhere},
    {"downarrow.png", 32, 32, false, Pointing::Down},       {"downarrow@2x.png", 64, 64, false, Pointing::Down},
    {"downarrow@3x.png", 96, 96, false, Pointing::Down},    {"downarrow@4x.png", 128, 128, false, Pointing::Down},
    {"leftarrow.png", 12, 12, false, Pointing::Left},       {"leftarrow@2x.png", 24, 24, false, Pointing::Left},
    {"leftarrow@3x.png", 36, 36, false, Pointing::Left},    {"leftarrow@4x.png", 48, 48, true, Pointing::Left},
    {"rightarrow.png", 12, 12, false, Pointing::Right},     {"rightarrow@2x.png", 24, 24, false, Pointing::Right},
    {"rightarrow@3x.png", 36, 36, false, Pointing::Right},  {"rightarrow@4x.png", 48, 48, false, Pointing::Right},
};

void PrintTo(const ImageCase &c, std::ostream *out) { *out << c.file; }

using Rgba = std::array<std::uint8_t, 4>;

struct PngImage
{
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    bool transparencyChunk = false;
    std::vector<Rgba> pixels; // palette indices resolved

    int alpha(png_uint_32 x, png_uint_32 y) const { return pixels[y * width + x][3]; }
};

// Reads the file as stored, without libpng's conversions, so that the stored format can be checked.
bool decode(std::FILE *file, PngImage &image)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> raw;
    std::vector<png_bytep> rows;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    image.bitDepth = png_get_bit_depth(png, info);
    image.colorType = png_get_color_type(png, info);
    image.transparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const bool palette = image.colorType == PNG_COLOR_TYPE_PALETTE;
    if (image.bitDepth != 8 || (!palette && image.colorType != PNG_COLOR_TYPE_RGBA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true; // the format is reported; the pixels are not needed
    }
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    raw.resize(rowBytes * image.height);
    for (png_uint_32 y = 0; y < image.height; ++y)
        rows.push_back(raw.data() + y * rowBytes);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);

    png_colorp colors = nullptr;
    int colorCount = 0;
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (palette) {
        png_get_PLTE(png, info, &colors, &colorCount);
        if (image.transparencyChunk)
            png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    }
    bool indicesValid = true;
    for (std::size_t i = 0; i < std::size_t(image.width) * image.height; ++i) {
        if (!palette) {
            image.pixels.push_back({raw[4 * i], raw[4 * i + 1], raw[4 * i + 2], raw[4 * i + 3]});
            continue;
        }
        const int index = raw[i];
        indicesValid = indicesValid && index < colorCount;
        const png_color c = index < colorCount ? colors[index] : png_color{};
        image.pixels.push_back({c.red, c.green, c.blue, std::uint8_t(index < alphaCount ? alphas[index] : 255)});
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return indicesValid;
}

std::optional<PngImage> readPng(const std::filesystem::path &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    PngImage image;
    const bool ok = decode(file, image);
    std::fclose(file);
    return ok ? std::optional<PngImage>(image) : std::nullopt;
}

std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The alpha-weighted mean position of the ink along one line of pixels, or -1 when the line is empty.
double inkCentre(const PngImage &image, bool alongRow, png_uint_32 line)
{
    const png_uint_32 length = alongRow ? image.width : image.height;
    double weight = 0, sum = 0;
    for (png_uint_32 i = 0; i < length; ++i) {
        const int a = alongRow ? image.alpha(i, line) : image.alpha(line, i);
        weight += a;
        sum += a * double(i);
    }
    return weight > 0 ? sum / weight : -1;
}

class ModuleImage : public testing::TestWithParam<ImageCase>
{};

TEST_P(ModuleImage, HasItsSizeFormatAndColour)
{
    const ImageCase &c = GetParam();
    const std::optional<PngImage> image = readPng(imagesDir / c.file);
    ASSERT_TRUE(image) << c.file << " is missing or unreadable";
    EXPECT_EQ(image->width, png_uint_32(c.width));
    EXPECT_EQ(image->height, png_uint_32(c.height));
    EXPECT_EQ(image->bitDepth, 8);
    if (c.palette) {
        EXPECT_EQ(image->colorType, PNG_COLOR_TYPE_PALETTE);
        EXPECT_TRUE(image->transparencyChunk);
    } else {
        EXPECT_EQ(image->colorType, PNG_COLOR_TYPE_RGBA);
    }
    ASSERT_EQ(image->pixels.size(), std::size_t(c.width) * c.height);

    int inked = 0, partial = 0, foreign = 0;
    for (const Rgba &p : image->pixels) {
        if (p[3] == 0)
            continue;
        ++inked;
        partial += p[3] < 255;
        foreign += !(p[0] == 0 && p[1] == 0 && p[2] == 255);
    }
    EXPECT_GT(inked, 0) << "empty picture";
    EXPECT_GT(partial, 0) << "stroke is not anti-aliased";
    EXPECT_EQ(foreign, 0) << "pixels with alpha that are not blue";
}

TEST_P(ModuleImage, PointsItsWay)
{
    const ImageCase &c = GetParam();
    const std::optional<PngImage> image = readPng(imagesDir / c.file);
    ASSERT_TRUE(image && image->pixels.size() == std::size_t(c.width) * c.height);
    const png_uint_32 midRow = image->height / 2, midColumn = image->width / 2;
    switch (c.pointing) {
    case Pointing::Nowhere: break;
    case Pointing::Left:
    case Pointing::Right: {
        // The chevron spans the full height; its vertex lies on the middle row, towards the tip.
        const double top = inkCentre(*image, true, 0), bottom = inkCentre(*image, true, image->height - 1);
        const double middle = inkCentre(*image, true, midRow);
        ASSERT_GE(top, 0);
        ASSERT_GE(bottom, 0);
        ASSERT_GE(middle, 0);
        if (c.pointing == Pointing::Left)
            EXPECT_LT(middle, top);
        else
            EXPECT_GT(middle, top);
        break;
    }
    case Pointing::Down: {
        // Along the middle column the ink lies lower than along the chevron's outermost columns.
        png_uint_32 first = 0;
        while (first < midColumn && inkCentre(*image, false, first) < 0)
            ++first;
        ASSERT_LT(first, midColumn);
        EXPECT_GT(inkCentre(*image, false, midColumn), inkCentre(*image, false, first));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(AllDensities, ModuleImage, testing::ValuesIn(imageCases),
                         [](const testing::TestParamInfo<ImageCase> &info) {
                             std::string name;
                             for (const char *p = info.param.file; *p && *p != '.'; ++p)
                                 name += *p == '@' ? '_' : *p;
                             return name;
                         });

TEST(ModuleImages, RightArrowsMirrorLeftArrows)
{
    for (const char *suffix : {"", "@2x", "@3x", "@4x"}) {
        SCOPED_TRACE(suffix);
        const auto left = readPng(imagesDir / (std::string("leftarrow") + suffix + ".png"));
        const auto right = readPng(imagesDir / (std::string("rightarrow") + suffix + ".png"));
        ASSERT_TRUE(left && right);
        ASSERT_EQ(left->width, right->width);
        ASSERT_EQ(left->height, right->height);
        ASSERT_EQ(left->pixels.size(), std::size_t(left->width) * left->height);
        ASSERT_EQ(right->pixels.size(), left->pixels.size());
        int differing = 0;
        for (png_uint_32 y = 0; y < left->height; ++y)
            for (png_uint_32 x = 0; x < left->width; ++x)
                differing += left->alpha(x, y) != right->alpha(left->width - 1 - x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(ModuleImages, GeneratorReproducesTheFilesExactly)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "estrel-images-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path outDir = pattern;
    const std::string command = "'" + generator + "' '" + outDir.string() + "'";
    const int status = std::system(command.c_str());

    std::set<std::string> generated;
    for (const auto &entry : std::filesystem::directory_iterator(outDir))
        generated.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const ImageCase &c : imageCases) {
        expected.insert(c.file);
        if (generated.count(c.file)) {
            EXPECT_TRUE(fileBytes(outDir / c.file) == fileBytes(imagesDir / c.file)) << c.file << " differs";
        }
    }
    std::filesystem::remove_all(outDir);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(generated, expected);
}

} // namespace
