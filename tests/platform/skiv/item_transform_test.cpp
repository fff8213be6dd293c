// The `transform` entries Translate and Rotation from documents: their order, point mapping through them both
// ways, and hit testing where the turned item is drawn.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/item.h>
#include <velk/skiv/rotation.h>

#include "document_fixture.h"

namespace {

// Both 14 x 14 at (50, 50): `tr` translated, then turned a quarter clockwise about its centre; `rt` the other
// way round; `tilted` turned by 30 degrees about (3, 4).
constexpr const char *transformed = R"(import VelkSkiv
Item {
    id: root
    width: 200; height: 200
    Item {
        id: tr
        x: 50; y: 50; width: 14; height: 14
        transform: [ Translate { y: -10 }, Rotation { angle: 90; origin.x: 7; origin.y: 7 } ]
    }
    Item {
        id: rt
        x: 50; y: 50; width: 14; height: 14
        transform: [ Rotation { angle: 90; origin.x: 7; origin.y: 7 }, Translate { y: -10 } ]
    }
    Item {
        id: tilted
        x: 20; y: 120; width: 30; height: 10
        transform: Rotation { angle: 30; origin { x: 3; y: 4 } }
    }
}
)";

class ItemTransform : public SkivDocument
{
protected:
    void SetUp() override { ASSERT_TRUE(load(transformed)) << testing::PrintToString(errors()); }
};

void expectNear(VelSkivPoint actual, VelSkivPoint expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

struct MappingCase
{
    const char *item;
    VelSkivPoint local;
    VelSkivPoint scene;
};

void PrintTo(const MappingCase &c, std::ostream *out) { *out << c.item << ' ' << c.local.x << ',' << c.local.y; }

class TransformMapping : public ItemTransform, public ::testing::WithParamInterface<MappingCase>
{};

const MappingCase mappingCases[] = {
    // (x, y) -> (x, y - 10) -> about (7, 7) -> (24 - y, x) -> (74 - y, 50 + x)
    {"tr", {0, 0}, {74, 50}},
    {"tr", {14, 3}, {71, 64}},
    // (x, y) -> about (7, 7) -> (14 - y, x) -> (14 - y, x - 10) -> (64 - y, 40 + x)
    {"rt", {0, 0}, {64, 40}},
    {"rt", {14, 3}, {61, 54}},
    // about (3, 4) by 30 degrees: (3 + 7 cos 30, 4 + 7 sin 30) for (10, 4)
    {"tilted", {10, 4}, {23 + 7 * std::sqrt(3.0) / 2, 124 + 3.5}},
};

TEST_P(TransformMapping, AppliesTheEntriesInListOrderAndMapsBack)
{
    const VelSkivItem *item = this->item(GetParam().item);
    ASSERT_TRUE(item);
    expectNear(item->mapToScene(GetParam().local), GetParam().scene);
    expectNear(item->mapFromScene(GetParam().scene), GetParam().local);
    // Through another transformed item and back.
    const VelSkivItem *other = this->item(std::string(GetParam().item) == "tr" ? "tilted" : "tr");
    const VelSkivPoint there = item->mapToItem(other, GetParam().local);
    expectNear(other->mapToScene(there), GetParam().scene);
    expectNear(item->mapFromItem(other, there), GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(Items, TransformMapping, ::testing::ValuesIn(mappingCases));

TEST_F(ItemTransform, TheTurnedItemIsHitWhereItIsDrawn)
{
    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    VelSkivItem *root = item("root");
    // (72, 62) is tr's (12, 2), off its untransformed place and off rt.
    ASSERT_TRUE(simulator->pointer(root, 72, 62));
    EXPECT_TRUE(item("tr")->isUnderPointer());
    EXPECT_FALSE(item("rt")->isUnderPointer());
    // Where tr would lie untransformed, neither is.
    ASSERT_TRUE(simulator->pointer(root, 55, 55));
    EXPECT_FALSE(item("tr")->isUnderPointer());
    EXPECT_FALSE(item("rt")->isUnderPointer());
    EXPECT_TRUE(root->isUnderPointer());
    simulator->unhover(root);
}

TEST_F(ItemTransform, AChangedAngleMapsAtOnce)
{
    ASSERT_EQ(eval("tilted.transform[0].angle = -90"), "-90");
    expectNear(item("tilted")->mapToScene({10, 4}), {23, 124 - 7});
}

} // namespace
