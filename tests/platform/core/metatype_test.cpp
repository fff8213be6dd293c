/*
 * Tests the type registry, which maps ids, names and C++ types to one another, and the type-erased
 * operations that create, compare and destroy values through a VelMetaType. Built-in types have
 * fixed ids, while other types get theirs on registration or first use. Registrations last beyond
 * a single test, so the tests check a lower bound for new ids and not exact values.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/metatype.h>
#include <velk/variant.h>

#include "test_objects.h"

namespace {

struct VelTestPoint
{
    int x = 0, y = 0;
    // Comparing two variants that hold points ends up here; the last checks of the registration
    // test depend on it.
    bool operator==(const VelTestPoint &) const = default;
};

// Asks for more than the usual alignment of operator new, so storage that ignored the type's
// alignment would show up in the address checks.
struct alignas(64) VelTestAligned
{
    char bytes[64] = {};
};

} // namespace

VEL_DECLARE_METATYPE(VelTestAligned)

namespace {

TEST(VelMetaType, BuiltinsByNameAndId)
{
    const char *names[] = {"void",        "bool",           "int",       "unsigned", "double",
                           "std::string", "VelByteArray",   "VelColor",  "VelUrl",   "VelFont",
                           "VelVariant",  "VelVariantList", "VelObject*"};
    // The built-in ids are contiguous and start at 1, hence the index id - 1. A new built-in type
    // needs its name at the matching place in the table.
    for (int id = VelMetaType::Void; id <= VelMetaType::ObjectStar; ++id) {
        const VelMetaType type(id);
        ASSERT_TRUE(type.isValid()) << id;
        EXPECT_STREQ(type.name(), names[id - 1]);
        EXPECT_EQ(VelMetaType::fromName(names[id - 1]).id(), id);
    }
    EXPECT_EQ(VelMetaType::fromType<std::string>().id(), VelMetaType::String);
    EXPECT_EQ(VelMetaType(VelMetaType::ObjectStar).flags(), unsigned(VelMetaType::PointerToObject));
    EXPECT_FALSE(VelMetaType::fromName("Nope").isValid());
    EXPECT_FALSE(VelMetaType(VelMetaType::UnknownType).isValid());
    EXPECT_FALSE(VelMetaType(9999).isValid());
    EXPECT_STREQ(VelMetaType(9999).name(), "");
}

TEST(VelMetaType, SameNameFromAnotherLibraryGetsTheSameId)
{
    // A plugin built with hidden visibility has its own copy of the interface and of the name.
    const int first = velRegisterMetaType<VelTestPoint>("VelTestPoint");
    ASSERT_GE(first, int(VelMetaType::FirstUserType));
    // Plays the second library's copy: a separate interface object for the same type, recognised
    // by its name alone.
    VelMetaType::Interface copy = VelMetaTypePrivate::interfaceFor<VelTestPoint>("", 0, nullptr);
    {
        // The string ends with this block, so the registry must not hold on to the caller's
        // pointer.
        std::string name = "VelTestPoint";
        copy.name = name.c_str();
        EXPECT_EQ(VelMetaType::registerType(copy), first);
    }
    EXPECT_STREQ(VelMetaType(first).name(), "VelTestPoint") << "the registry keeps its own name";
    EXPECT_EQ(VelMetaType::fromName("VelTestPoint").id(), first);
    EXPECT_EQ(velRegisterMetaType<VelTestPoint>("Other"), first) << "a known type keeps its id";
    copy.name = "int";
    EXPECT_EQ(VelMetaType::registerType(copy), int(VelMetaType::Int));

    const VelTestPoint point{3, 4};
    const VelVariant value = VelVariant::fromValue(point);
    EXPECT_EQ(value.typeId(), first);
    EXPECT_EQ(value.get<VelTestPoint>()->y, 4);
    EXPECT_EQ(value, VelVariant::fromValue(point));
    EXPECT_NE(value, VelVariant::fromValue(VelTestPoint{3, 5}));
}

TEST(VelMetaType, ObjectPointersAndDeclaredTypesAreKnownOnFirstUse)
{
    const VelMetaType leaf = VelMetaType::fromType<VelTestLeaf *>();
    EXPECT_STREQ(leaf.name(), "VelTestLeaf*");
    EXPECT_EQ(leaf.flags(), unsigned(VelMetaType::PointerToObject));
    EXPECT_EQ(leaf.metaObject(), &VelTestLeaf::staticMetaObject);
    EXPECT_EQ(VelMetaType::fromName("VelTestLeaf*"), leaf);

    const VelMetaType aligned = VelMetaType::fromType<VelTestAligned>();
    EXPECT_STREQ(aligned.name(), "VelTestAligned");
    EXPECT_EQ(aligned.alignOf(), 64u);
    void *data = aligned.create();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % 64, 0u);
    aligned.destroy(data);
    // A null source makes a default-constructed value, whose storage must be aligned as well.
    const VelVariant onHeap(aligned, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(onHeap.constData()) % 64, 0u);
}

TEST(VelMetaType, ValueOperations)
{
    const VelMetaType text(VelMetaType::String);
    const std::string original = "abc";
    auto *copy = static_cast<std::string *>(text.create(&original));
    EXPECT_TRUE(text.equals(copy, &original));
    auto *empty = static_cast<std::string *>(text.create());
    EXPECT_FALSE(text.equals(copy, empty));
    // Ends the string's lifetime but keeps its memory, so construct() can build a new one in
    // place. Only destroy() also releases the memory.
    text.destruct(empty);
    text.construct(empty, &original);
    EXPECT_EQ(*empty, "abc");
    text.destroy(copy);
    text.destroy(empty);
    // void has no values, so there is nothing to allocate.
    EXPECT_EQ(VelMetaType(VelMetaType::Void).create(), nullptr);
}

} // namespace
