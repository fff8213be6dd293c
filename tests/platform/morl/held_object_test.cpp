// Declared properties that hold objects (an object property, a var, a list, an array in a var) read null in a
// destroyed object's place, and tell what reads them; reassigned ones no longer follow the object they held.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

constexpr const char *holderDocument = R"(import MorlTest
import VelkMorl
Item {
    id: root
    property Item target: doomed
    property Object plain: doomedPlain
    property var held: doomed
    property list<Item> items: [doomed, kept, doomed]
    property var nested: [1, [doomed, kept]]
    property var reassigned: doomed
    property var itself: root
    property int targetChanges: 0
    onTargetChanged: targetChanges = targetChanges + 1
    property string seen: target ? target.label : "none"
    property string heldSeen: held ? held.label : "none"
    property int itemCount: items.length
    Item { id: doomed; label: "d" }
    Item { id: kept; label: "k" }
    Object { id: doomedPlain }
})";

struct HeldCase
{
    const char *expression;
    const char *before;
    const char *after; // once doomed and doomedPlain are destroyed
};

const HeldCase heldCases[] = {
    {"target", "Item#doomed", "null"},
    {"plain", "Object#doomedPlain", "null"},
    {"held", "Item#doomed", "null"},
    {"items", "[Item#doomed,Item#kept,Item#doomed]", "[null,Item#kept,null]"},
    {"nested", "[1,[Item#doomed,Item#kept]]", "[1,[null,Item#kept]]"},
    // Bindings that read them re-evaluate; the list keeps its length, its holes read null.
    {"seen", "\"d\"", "\"none\""},
    {"heldSeen", "\"d\"", "\"none\""},
    {"itemCount", "3", "3"},
    {"targetChanges", "1", "2"},
    // A property no longer holding the object is left alone.
    {"reassigned", "Item#kept", "Item#kept"},
    // The root holding itself is destroyed last, with what it holds.
    {"itself", "Item#root", "Item#root"},
};

TEST_F(MorlRuntime, DeclaredPropertiesReadNullOnceTheirObjectIsDestroyed)
{
    ASSERT_TRUE(load(holderDocument)) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("reassigned = kept"), "Item#kept");
    for (const HeldCase &c : heldCases)
        EXPECT_EQ(eval(c.expression), c.before) << c.expression;
    delete object("doomed");
    delete object("doomedPlain");
    for (const HeldCase &c : heldCases)
        EXPECT_EQ(eval(c.expression), c.after) << c.expression;
    // The properties take new objects as before, and follow them.
    EXPECT_EQ(eval("target = kept, held = kept, [seen, heldSeen, targetChanges]"), "[\"k\",\"k\",3]");
    EXPECT_TRUE(warnings().empty()) << ::testing::PrintToString(warnings());
}

// An owner destroyed with the objects it holds among its children: what reads it is not told of them while the
// owner is going.
TEST_F(MorlRuntime, AnOwnerGoesWithTheObjectsItHolds)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    Item {
        id: owner
        property Item first: a
        property var all: [a, b]
        Item { id: a; label: "a" }
        Item { id: b; label: "b" }
    }
    Item { id: watcher; label: owner.first ? owner.first.label : "none"; count: owner.all.length }
})")) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("[watcher.label, watcher.count]"), "[\"a\",2]");
    delete object("owner");
    EXPECT_EQ(eval("[watcher.label, watcher.count]"), "[\"a\",2]");
    EXPECT_TRUE(warnings().empty()) << ::testing::PrintToString(warnings());
}

} // namespace
