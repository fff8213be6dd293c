/*
 * Runs VelDir::cleanPath over a table of paths, then feeds each result back in, because a cleaned
 * path must come out unchanged.
 */
#include <gtest/gtest.h>

#include <velk/dir.h>

namespace {

struct CleanPathCase
{
    std::string_view path;
    std::string_view cleaned;
};

// A ".." removes the name before it. With none left, a relative path keeps it, so "a/../../b"
// gives "../b", while a path rooted at "/" or ":/" drops it, so "/a/../../b" gives "/b".
const CleanPathCase cleanPathCases[] = {
    {"", ""},
    {".", "."},
    {"./", "."},
    {"a/..", "."},
    {"a/b/../..", "."},
    {"/", "/"},
    {"//", "/"},
    {"/.", "/"},
    {"/..", "/"},
    {"/../a", "/a"},
    {"/a/../../b", "/b"},
    {"a//b", "a/b"},
    {"a/./b/", "a/b"},
    {"a/b/../c", "a/c"},
    {"/a/b/./c/", "/a/b/c"},
    {"../a", "../a"},
    {"./../a", "../a"},
    {"../../a/..", "../.."},
    {"a/../../b", "../b"},
    {"...", "..."},
    {"a/.../b", "a/.../b"},
    {"..a/b.", "..a/b."},
    {":/a//b", ":/a/b"},
    {":/../x", ":/x"},
    {":/", ":/"},
    {":/velk//imports/./X/../Y/Button.morl", ":/velk/imports/Y/Button.morl"},
    {"/velk/imports//VelkSkiv/./Controls/Button.morl", "/velk/imports/VelkSkiv/Controls/Button.morl"},
};

TEST(VelDirTest, CleanPath)
{
    for (const CleanPathCase &c : cleanPathCases) {
        SCOPED_TRACE(std::string(c.path));
        const std::string cleaned = VelDir::cleanPath(c.path);
        EXPECT_EQ(cleaned, c.cleaned);
        EXPECT_EQ(VelDir::cleanPath(cleaned), cleaned) << "cleaning is idempotent";
    }
}

} // namespace
