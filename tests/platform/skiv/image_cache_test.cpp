// Pictures read once for every item that shows them, and read again when their file or resource set changed.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/skiv/image.h>
#include <velk/skiv/image_cache.h>

#include "../../support/png_fixture.h"
#include "../../support/test_directory.h"
#include "../core/resource_test_sets.h"

using testing::ElementsAre;

namespace {

class ImageCache : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(m_dir); }
    // The limit belongs to the whole process, so the one found at the start is put back for later
    // tests.
    void TearDown() override
    {
        velSkivSetImageCacheLimit(m_limit);
        std::filesystem::remove_all(m_dir);
    }

    // Writing to a name already used replaces that file, which is how a test changes a picture on
    // disk. A failed write is reported, but the address is still returned.
    VelUrl picture(const std::string &file, int width, int height) const
    {
        EXPECT_TRUE(velTestWritePng((m_dir / file).string(), width, height)) << file;
        return url(file);
    }
    VelUrl url(const std::string &file) const { return VelUrl::fromLocalFile((m_dir / file).string()); }
    // Goes by way of a real file, so a resource set gets the very bytes of a PNG; opened as binary
    // to keep them unchanged.
    std::string bytesOf(const std::string &file, int width, int height) const
    {
        picture(file, width, height);
        std::ifstream in(m_dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    const std::filesystem::path m_dir = velTestDirectory("velk-image-cache");
    // Read when the fixture is constructed, before a test can change it.
    const std::size_t m_limit = velSkivImageCacheLimit();
};

TEST_F(ImageCache, ItemsShowingOneFileShareItsPixels)
{
    const VelUrl url = picture("shared.png", 5, 3);
    const std::shared_ptr<const VelSkivImagePixels> first = velSkivImagePixels(url);
    ASSERT_TRUE(first);
    // Compares the pointers, not the pixels: the second request has to return the same object.
    EXPECT_EQ(velSkivImagePixels(url), first);
    EXPECT_EQ(velSkivImageSize(url), (VelSkivImageSize{5, 3}));
}

// What cannot be shown is warned of for every item that shows it, kept or not.
TEST_F(ImageCache, EveryItemWarnsOfAFileItCannotShow)
{
    // The name ends in .png but the content does not match, so opening works and decoding fails,
    // unlike for the missing file.
    std::ofstream(m_dir / "text.png") << "not a picture";
    for (const char *file : {"missing.png", "text.png"}) {
        SCOPED_TRACE(file);
        VelLogCapture log;
        VelSkivImage first;
        VelSkivImage second;
        first.setSource(url(file));
        second.setSource(url(file));
        const std::string text = std::string(file) == "text.png" ? "Image: not a PNG image: " + url(file).toString()
                                                                 : "Image: cannot open " + url(file).toString();
        // The text is expected twice, once for each item: a failure remembered from the first must
        // not silence the second.
        EXPECT_THAT(log.messages(), ElementsAre(text, text));
    }
}

TEST_F(ImageCache, AFileChangedOnDiskIsReadAgain)
{
    const VelUrl url = picture("changing.png", 4, 4);
    ASSERT_TRUE(velSkivImagePixels(url));
    // The new picture has another size, so the size alone tells whether the old pixels were served
    // again.
    picture("changing.png", 40, 30);
    const std::shared_ptr<const VelSkivImagePixels> again = velSkivImagePixels(url);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size, (VelSkivImageSize{40, 30}));
    std::filesystem::remove(m_dir / "changing.png");
    // With the file gone, a kept picture must not answer for it.
    EXPECT_FALSE(velSkivImageSize(url));
}

// A later set hides the picture of an earlier one, and unregistering either shows what is left, never a
// picture of a set that is gone.
TEST_F(ImageCache, APictureOfAnUnregisteredSetIsNotShown)
{
    const VelUrl url("velres:/image-cache-test/icon.png");
    // Held by pointer so that the set can be unregistered in the middle of the test, before the
    // scope ends.
    auto small = std::make_unique<VelTestResourceSet>(
        std::vector<VelTestFile>{{"/image-cache-test/icon.png", bytesOf("small.png", 2, 2)}});
    ASSERT_EQ(velSkivImageSize(url), (VelSkivImageSize{2, 2}));
    ASSERT_TRUE(velSkivImagePixels(url));
    {
        // This set exists only within the braces; leaving them unregisters it and uncovers the
        // small picture.
        const VelTestResourceSet large({{"/image-cache-test/icon.png", bytesOf("large.png", 7, 3)}});
        EXPECT_EQ(velSkivImageSize(url), (VelSkivImageSize{7, 3}));
        const std::shared_ptr<const VelSkivImagePixels> shown = velSkivImagePixels(url);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size, (VelSkivImageSize{7, 3}));
    }
    EXPECT_EQ(velSkivImagePixels(url)->size, (VelSkivImageSize{2, 2}));
    small.reset();
    // With both sets gone the address leads nowhere, whatever was cached for it before.
    EXPECT_FALSE(velSkivReadImage(url, true).readable);
}

// The bound drops the least recently used pictures; what an item still holds stays valid.
TEST_F(ImageCache, KeepsNoMoreBytesThanItsBound)
{
    const VelUrl a = picture("a.png", 32, 32);
    const VelUrl b = picture("b.png", 32, 32);
    const VelUrl c = picture("c.png", 32, 32);
    // A bound of 0 empties the cache of what earlier tests left, so that the bytes measured below
    // are those of picture a alone.
    velSkivSetImageCacheLimit(0);
    velSkivSetImageCacheLimit(m_limit);
    const std::shared_ptr<const VelSkivImagePixels> heldA = velSkivImagePixels(a);
    const std::size_t oneBytes = velSkivImageCacheBytes();
    velSkivSetImageCacheLimit(0);
    EXPECT_EQ(velSkivImageCacheBytes(), 0u);
    // Asking only for the size must not leave an entry behind either.
    velSkivImageSize(a);
    EXPECT_EQ(velSkivImageCacheBytes(), 0u) << "an entry above the bound is not kept";

    // Room for two pictures of this size.
    velSkivSetImageCacheLimit(2 * oneBytes + oneBytes / 2);
    const std::shared_ptr<const VelSkivImagePixels> keptA = velSkivImagePixels(a);
    const std::shared_ptr<const VelSkivImagePixels> keptB = velSkivImagePixels(b);
    // The cache dropped its entry although heldA still held the pixels, so a was read again. As
    // heldA keeps the old object alive, the new one cannot happen to have the same address.
    EXPECT_NE(keptA, heldA);
    EXPECT_EQ(heldA->size, keptA->size);
    EXPECT_EQ(velSkivImagePixels(a), keptA); // a is now the most recently used
    // A third picture would exceed the room for two and a half. b was used least recently, since a
    // was asked for again, so b goes.
    velSkivImagePixels(c);
    EXPECT_LE(velSkivImageCacheBytes(), velSkivImageCacheLimit());
    // The order of these two checks matters: reading b again needs room and drops the least
    // recently used entry, which would be a if it had not just been asked for.
    EXPECT_EQ(velSkivImagePixels(a), keptA);
    EXPECT_NE(velSkivImagePixels(b), keptB);
}

} // namespace
