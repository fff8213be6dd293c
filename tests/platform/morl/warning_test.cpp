/*
 * Checks how morlWarning builds its one log entry and how source locations are kept for objects.
 * velMorlSetObjectLocation records a location for an object, and both velMorlObjectLocation and
 * morlWarning look it up again by pointer. A log capture collects what is written, so each case
 * can check the count, the level and the exact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <velk/log_capture.h>
#include <velk/object.h>
#include <velk/morl/warning.h>

namespace {

// The blank follows the last item too, and an empty string still gets one. A file URL is shown as
// a bare path, while a velres URL stays whole.
TEST(MorlWarning, LocationThenEachItemFollowedByOneBlank)
{
    VelObject located;
    velMorlSetObjectLocation(&located, "file:///app/Main.morl", 12, 5);
    VelObject resource;
    velMorlSetObjectLocation(&resource, "velres:/app/Main.morl", 2, 1);
    VelObject unlocated;

    struct Case
    {
        const VelObject *object;
        std::vector<VelVariant> items;
        const char *expected;
    };
    const Case cases[] = {
        {&located,
         {"unknown Estrel.", "accent", " value: ", 25},
         "/app/Main.morl:12:5: unknown Estrel. accent  value:  25 "},
        {&unlocated, {"unknown Estrel.", "accent", " value: ", 25}, "unknown Estrel. accent  value:  25 "},
        {nullptr,
         {"unknown Estrel.", "foreground", " value: ", std::string("#zz")},
         "unknown Estrel. foreground  value:  #zz "},
        {&located, {}, "/app/Main.morl:12:5: "},
        {&resource, {}, "velres:/app/Main.morl:2:1: "},
        {&unlocated, {VelVariant(), true, 2.5, ""}, "undefined true 2.5  "},
        // Numbers as the script language writes them.
        {&unlocated,
         {1e10, std::nan(""), -std::numeric_limits<double>::infinity(), 1e21},
         "10000000000 NaN -Infinity 1e+21 "},
        {&unlocated, {VelVariant(static_cast<VelObject *>(&located))}, "VelObject "},
        // A list as the script writes it, not by its C++ type.
        {&unlocated, {VelVariant(VelVariantList{VelVariant(1.0), VelVariant(std::string("a"))})}, "[1,\"a\"] "},
    };
    for (const Case &c : cases) {
        // A new capture for each case, so its entries come from this one call.
        VelLogCapture capture;
        // The items go in as a braced list, whose length is fixed when compiling; a case with
        // another number of items needs its own branch.
        switch (c.items.size()) {
        case 0: morlWarning(c.object, {}); break;
        case 1: morlWarning(c.object, {c.items[0]}); break;
        case 4: morlWarning(c.object, {c.items[0], c.items[1], c.items[2], c.items[3]}); break;
        default: FAIL();
        }
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1u) << c.expected;
        EXPECT_EQ(entries[0].type, VelMsgType::Warning);
        EXPECT_EQ(entries[0].text, c.expected);
    }
}

TEST(MorlWarning, LocationIsReplacedAndGoesWithTheObject)
{
    auto *object = new VelObject;
    EXPECT_FALSE(velMorlObjectLocation(object).isValid());
    velMorlSetObjectLocation(object, "velres:/a/B.morl", 1, 1);
    // A second call for the same object replaces the first location.
    velMorlSetObjectLocation(object, "velres:/a/B.morl", 3, 7);
    const VelMorlObjectLocation where = velMorlObjectLocation(object);
    EXPECT_EQ(where.url, "velres:/a/B.morl");
    EXPECT_EQ(where.line, 3);
    EXPECT_EQ(where.column, 7);
    delete object;
    // The record must go with the object, or a later object at the same address would inherit it.
    EXPECT_FALSE(velMorlObjectLocation(object).isValid());
}

} // namespace
