#include "font_faces.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SIZES_H

#include <velk/log.h>
#include <velk/utf8.h>

namespace {

// One size of a face, in 26.6 pixels, with the advances looked up so far (16.16 pixels).
struct SizedFace
{
    FT_Size size = nullptr;
    double height = 0;
    std::unordered_map<char32_t, FT_Fixed> advances;
};

struct Face
{
    FT_Face face = nullptr; // null when the file could not be opened; kept so it is not retried
    std::map<FT_F26Dot6, SizedFace> sizes;
};

struct FaceCache
{
    std::mutex mutex;
    FT_Library library = nullptr;
    std::unordered_map<std::string, Face> faces;

    void closeFaces()
    {
        for (auto &[key, entry] : faces) {
            if (entry.face)
                FT_Done_Face(entry.face); // frees its sizes too
        }
        faces.clear();
    }

    ~FaceCache()
    {
        closeFaces();
        if (library)
            FT_Done_FreeType(library);
    }
};

FaceCache &cache()
{
    static FaceCache instance;
    return instance;
}

// The face for (file, index) at a pixel size, opened and sized on first use; null when it cannot be.
// The cache's mutex must be held; the size is left active.
SizedFace *sizedFace(FaceCache &c, const std::string &file, int faceIndex, double pixelSize)
{
    if (!c.library && FT_Init_FreeType(&c.library) != 0) {
        c.library = nullptr;
        return nullptr;
    }
    std::string key = file;
    key += '\0';
    key += std::to_string(faceIndex);
    auto [it, inserted] = c.faces.try_emplace(std::move(key));
    Face &entry = it->second;
    if (inserted && FT_New_Face(c.library, file.c_str(), faceIndex, &entry.face) != 0) {
        entry.face = nullptr;
        velWarning("cannot open the font file " + file);
    }
    if (!entry.face)
        return nullptr;

    const auto size26 = FT_F26Dot6(std::lround(pixelSize * 64));
    auto [sizeIt, newSize] = entry.sizes.try_emplace(size26);
    SizedFace &sized = sizeIt->second;
    if (newSize) {
        if (FT_New_Size(entry.face, &sized.size) != 0) {
            sized.size = nullptr;
        } else {
            FT_Activate_Size(sized.size);
            // At 72 dpi a character size in points is a size in pixels.
            if (FT_Set_Char_Size(entry.face, 0, size26, 72, 72) == 0) {
                const FT_Size_Metrics &m = sized.size->metrics;
                sized.height = std::ceil(m.ascender / 64.0) + std::ceil(-m.descender / 64.0);
            }
        }
    }
    if (!sized.size)
        return nullptr;
    FT_Activate_Size(sized.size);
    return &sized;
}

} // namespace

double VelFontFaces::height(const std::string &file, int faceIndex, double pixelSize)
{
    FaceCache &c = cache();
    std::lock_guard lock(c.mutex);
    const SizedFace *sized = sizedFace(c, file, faceIndex, pixelSize);
    return sized ? sized->height : 0;
}

double VelFontFaces::horizontalAdvance(const std::string &file, int faceIndex, double pixelSize, std::string_view utf8)
{
    FaceCache &c = cache();
    std::lock_guard lock(c.mutex);
    SizedFace *sized = sizedFace(c, file, faceIndex, pixelSize);
    if (!sized)
        return 0;
    FT_Face face = sized->size->face;
    std::int64_t total = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = velUtf8NextCodePoint(utf8, at);
        auto [it, inserted] = sized->advances.try_emplace(cp, 0);
        if (inserted) {
            // Unhinted, so that widths scale with the size as the layout expects.
            FT_Fixed advance = 0;
            if (FT_Get_Advance(face, FT_Get_Char_Index(face, cp), FT_LOAD_NO_HINTING, &advance) == 0)
                it->second = advance;
        }
        total += it->second;
    }
    return double(total) / 65536.0;
}

void VelFontFaces::clear()
{
    FaceCache &c = cache();
    std::lock_guard lock(c.mutex);
    c.closeFaces();
}
