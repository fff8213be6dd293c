// The value model: sharing, freeing cycles of arrays, conversions to and from variants, value types in the
// operators, print form.

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include <velk/metaobject_builder.h>
#include <velk/object.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>
#include <velk/morl/value.h>
#include <velk/morl/value_print_form.h>

#include "duktape_oracle.h"

// A class below VelObject with a meta-object of its own, so its pointer type differs from
// VelObject * and a conversion can be refused: a plain VelObject does not convert to
// itemPointerType().
class VelMorlValueTestItem : public VelObject
{
    VEL_OBJECT(VelMorlValueTestItem)
public:
    enum Shade { Light, Dark };
    using VelObject::VelObject;
};

// The name given here is what describe() and the print form without a namer show for an item.
const VelMetaObject VelMorlValueTestItem::staticMetaObject =
    VelMetaObjectBuilder<VelMorlValueTestItem>("VelMorlValueTestItem", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelMorlValueTestItem, VelObject)

namespace {

using Shade = VelMorlValueTestItem::Shade;

// Registers the enum on each call and returns the id. The conversion table takes the target and
// the expected variant from separate calls, so it relies on repeated registration giving the same
// id.
int shadeType()
{
    return velRegisterMetaType<Shade>("VelMorlValueTestItem::Shade", &VelMorlValueTestItem::staticMetaObject);
}

int itemPointerType() { return VelMetaType::fromType<VelMorlValueTestItem *>().id(); }

// Goes through the registered id and the address of the enum, so the variant carries the enum type
// and not an int.
VelVariant shadeVariant(Shade shade) { return VelVariant(VelMetaType(shadeType()), &shade); }

// Alpha is the top byte: 0x80FF0000 is half-transparent red and has the string form "#80ff0000".
VelVariant colorVariant(std::uint32_t argb) { return VelVariant(VelColor(argb)); }

TEST(VelMorlValue, CopiesShareTextAndMovesLeaveUndefined)
{
    static_assert(sizeof(VelMorlValue) == 16);
    VelMorlValue text("a longer text than fits in any small buffer");
    VelMorlValue copy = text;
    EXPECT_TRUE(copy.sameReference(text));
    EXPECT_EQ(copy.string(), "a longer text than fits in any small buffer");
    // Reading `copy` after the move is meant: a moved-from value is undefined, not merely
    // unspecified.
    VelMorlValue moved = std::move(copy);
    EXPECT_TRUE(copy.isUndefined());
    EXPECT_TRUE(moved.sameReference(text));
    // The assignment through a reference has the same value as source and target, and the text
    // must survive it.
    const VelMorlValue &self = moved;
    moved = self;
    EXPECT_EQ(moved.string(), text.string());
    // Giving `text` a number drops its share of the string. `moved` is then the last of these
    // values to hold it, and the string must still be there.
    text = 3;
    EXPECT_EQ(moved.string(), "a longer text than fits in any small buffer");

    EXPECT_TRUE(VelMorlValue("").sameReference(VelMorlValue(std::string()))); // one shared empty string
    EXPECT_TRUE(VelMorlValue("x").isString());                                // a literal is not taken for a bool
    // A null pointer becomes the script's null, neither undefined nor an object value with nothing
    // in it.
    EXPECT_TRUE(VelMorlValue::fromObject(nullptr).isNull());
    EXPECT_TRUE(VelMorlValue::fromCallable(nullptr).isNull());
}

// Each variant is checked twice. The describe() text starts with "object" for null, arrays,
// colours and URLs alike, so type() is needed to tell these apart.
TEST(VelMorlValue, FromVariantGivesTheScriptView)
{
    VelMorlValueTestItem item;
    VelObject plain;
    struct Case
    {
        VelVariant variant;
        std::string expected; // describe()
        VelMorlValue::Type type;
    };
    // Integers, doubles and enums all become numbers; 4000000000 is above the int range and would
    // turn negative on a way through int. An invalid variant inside a list becomes undefined and
    // joins as empty text, hence "1,a,". A colour with alpha FF prints six digits, with another
    // alpha eight. A URL has no type of its own here and stays a wrapped variant.
    const Case cases[] = {
        {VelVariant(), "undefined:undefined", VelMorlValue::Type::Undefined},
        {VelVariant(true), "boolean:true", VelMorlValue::Type::Bool},
        {VelVariant(-3), "number:-3", VelMorlValue::Type::Number},
        {VelVariant(4000000000u), "number:4000000000", VelMorlValue::Type::Number},
        {VelVariant(2.5), "number:2.5", VelMorlValue::Type::Number},
        {VelVariant("text"), "string:text", VelMorlValue::Type::String},
        {VelVariant(VelVariantList{VelVariant(1), VelVariant("a"), VelVariant()}), "object:1,a,",
         VelMorlValue::Type::Array},
        {VelVariant(static_cast<VelObject *>(nullptr)), "object:null", VelMorlValue::Type::Null},
        {VelVariant(static_cast<VelObject *>(&plain)), "object:VelObject", VelMorlValue::Type::Object},
        {VelVariant::fromValue(&item), "object:VelMorlValueTestItem", VelMorlValue::Type::Object},
        {VelVariant::fromValue(static_cast<VelMorlValueTestItem *>(nullptr)), "object:null", VelMorlValue::Type::Null},
        {shadeVariant(VelMorlValueTestItem::Dark), "number:1", VelMorlValue::Type::Number},
        {colorVariant(0xFF112233), "object:#112233", VelMorlValue::Type::Color},
        {colorVariant(0x80FF0000), "object:#80ff0000", VelMorlValue::Type::Color},
        {VelVariant(VelColor()), "object:#000000", VelMorlValue::Type::Color},
        {VelVariant(VelUrl("velres:/a/b.png")), "object:velres:/a/b.png", VelMorlValue::Type::Variant},
    };
    for (const Case &c : cases) {
        VelMorlValue v = VelMorlValue::fromVariant(c.variant);
        EXPECT_EQ(describe(v), c.expected) << c.variant.metaType().name();
        EXPECT_EQ(v.type(), c.type) << c.expected;
    }
    // The text shows just the class name, so that it is the same object is checked separately.
    EXPECT_EQ(VelMorlValue::fromVariant(VelVariant::fromValue(&item)).object(), &item);
}

// Converts each value for a metatype id and checks both the result and the `ok` flag. Numbers
// follow the script's integer conversion, while object pointers depend on the class of the object.
TEST(VelMorlValue, ToVariantConvertsForTheTargetType)
{
    VelMorlValueTestItem item;
    VelObject plain;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    VelMorlValue color = VelMorlValue::fromVariant(colorVariant(0xFF112233));
    struct Case
    {
        VelMorlValue value;
        // A metatype id, either a built-in one or one from itemPointerType() or shadeType().
        int target;
        VelVariant expected; // the invalid variant: conversion fails
    };
    // Fractions are cut toward zero, then the number wraps at 32 bits: 4294967297 is 2^32 + 1 and
    // gives 1, 2147483648 is 2^31 and gives the smallest int, and -1 as unsigned gives 4294967295.
    // NaN gives 0. The string "0" is true because it is not empty. The smallest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal. Null converts to a null
    // pointer of the target type, but a plain object fails for the item pointer. An enum target
    // cuts like an int: 1.7 gives 1, which is Dark.
    const Case cases[] = {
        {2.9, VelMetaType::Int, VelVariant(2)},
        {-2.9, VelMetaType::Int, VelVariant(-2)},
        {4294967297.0, VelMetaType::Int, VelVariant(1)},
        {2147483648.0, VelMetaType::Int, VelVariant(-2147483647 - 1)},
        {nan, VelMetaType::Int, VelVariant(0)},
        {"12", VelMetaType::Int, VelVariant(12)},
        {-1, VelMetaType::UInt, VelVariant(4294967295u)},
        {"", VelMetaType::Bool, VelVariant(false)},
        {"0", VelMetaType::Bool, VelVariant(true)},
        {nan, VelMetaType::Bool, VelVariant(false)},
        {"2.5", VelMetaType::Double, VelVariant(2.5)},
        {-0.0, VelMetaType::String, VelVariant("0")},
        {1e21, VelMetaType::String, VelVariant("1e+21")},
        {color, VelMetaType::String, VelVariant("#112233")},
        {color, VelMetaType::Color, colorVariant(0xFF112233)},
        {"#80ff0000", VelMetaType::Color, colorVariant(0x80FF0000)},
        {"no colour", VelMetaType::Color, VelVariant()},
        {5, VelMetaType::Color, VelVariant()},
        {"velres:/x/y.png", VelMetaType::Url, VelVariant(VelUrl("velres:/x/y.png"))},
        {VelMorlValue::fromArray({1, "a"}), VelMetaType::VariantList,
         VelVariant(VelVariantList{VelVariant(1), VelVariant("a")})},
        {1, VelMetaType::VariantList, VelVariant()},
        {VelMorlValue::fromArray({1, "a"}), VelMetaType::Variant,
         VelVariant(VelVariantList{VelVariant(1), VelVariant("a")})},
        // Whole numbers that fit go to a variant as integers; the rest stay doubles.
        {11, VelMetaType::Variant, VelVariant(11)},
        {-2147483648.0, VelMetaType::Variant, VelVariant(-2147483647 - 1)},
        {2147483648.0, VelMetaType::Variant, VelVariant(2147483648.0)},
        {11.5, VelMetaType::Variant, VelVariant(11.5)},
        {-0.0, VelMetaType::Variant, VelVariant(-0.0)},
        {VelMorlValue::null(), VelMetaType::Variant, VelVariant(static_cast<VelObject *>(nullptr))},
        {VelMorlValue::fromObject(&plain), VelMetaType::ObjectStar, VelVariant(static_cast<VelObject *>(&plain))},
        {VelMorlValue::fromObject(&item), itemPointerType(), VelVariant::fromValue(&item)},
        {VelMorlValue::null(), itemPointerType(), VelVariant::fromValue(static_cast<VelMorlValueTestItem *>(nullptr))},
        {VelMorlValue::fromObject(&plain), itemPointerType(), VelVariant()},
        {"item", itemPointerType(), VelVariant()},
        {1.7, shadeType(), shadeVariant(VelMorlValueTestItem::Dark)},
        {VelMorlValue::fromCallable(velMorlMathFunction("max")), VelMetaType::Variant, VelVariant()},
    };
    for (const Case &c : cases) {
        bool ok = false;
        VelVariant result = c.value.toVariant(c.target, &ok);
        // Success is read off the expected variant: invalid means failure. Undefined breaks this
        // rule, since it converts to the invalid variant with `ok` set, so it has its own check
        // after the loop.
        EXPECT_EQ(ok, c.expected.isValid()) << describe(c.value) << " to " << VelMetaType(c.target).name();
        EXPECT_TRUE(result == c.expected) << describe(c.value) << " to " << VelMetaType(c.target).name() << " gave "
                                          << result.metaType().name() << " " << result.toString();
    }
    bool ok = false;
    EXPECT_FALSE(VelMorlValue().toVariant(VelMetaType::Variant, &ok).isValid());
    EXPECT_TRUE(ok) << "undefined is the invalid variant, not a failure";
}

TEST(VelMorlValue, ValueTypesCompareByValue)
{
    // Each call makes a new value, so equality below cannot come from two values sharing one
    // reference.
    auto color = [](std::uint32_t argb) { return VelMorlValue::fromVariant(colorVariant(argb)); };
    EXPECT_TRUE(velMorlLooseEquals(color(0xFF112233), color(0xFF112233)));
    EXPECT_TRUE(velMorlStrictEquals(color(0xFF112233), color(0xFF112233)));
    // The two differ in alpha alone, FF against FE, and that is enough to make them unequal.
    EXPECT_FALSE(velMorlLooseEquals(color(0xFF112233), color(0xFE112233)));
    // Both have the string form "#000001", but a colour and a URL are different types, and strict
    // equality does not go through the string.
    EXPECT_FALSE(velMorlStrictEquals(color(0xFF000001), VelMorlValue::fromVariant(VelVariant(VelUrl("#000001")))));
    EXPECT_TRUE(velMorlLooseEquals(color(0x80FF0000), "#80ff0000")); // through its string form
    EXPECT_FALSE(velMorlStrictEquals(color(0x80FF0000), "#80ff0000"));
    EXPECT_EQ(velMorlToString(velMorlAdd("fill: ", color(0xFF112233))), "fill: #112233");
    // Even a default-made colour is true: value types count as objects here, whatever they
    // contain.
    EXPECT_TRUE(velMorlToBoolean(VelMorlValue::fromVariant(VelVariant(VelColor()))));
    // The string form "#112233" is not a number, so the result is NaN.
    EXPECT_TRUE(std::isnan(velMorlToNumber(color(0xFF112233))));

    // Objects compare by identity: `a` and `b` have the same class and the same text, yet are
    // unequal.
    VelObject a, b;
    VelMorlValue va = VelMorlValue::fromObject(&a);
    EXPECT_TRUE(velMorlStrictEquals(va, VelMorlValue::fromObject(&a)));
    EXPECT_FALSE(velMorlLooseEquals(va, VelMorlValue::fromObject(&b)));
    EXPECT_FALSE(velMorlLooseEquals(va, VelMorlValue::null()));
    EXPECT_EQ(velMorlTypeof(va), "object");
    // With an object on one side the addition joins strings, even though the other side is a
    // number: "VelObject" and "1".
    EXPECT_EQ(velMorlToString(velMorlAdd(va, 1)), "VelObject1");
}

// Arrays that refer to each other keep their reference counts above zero after the last outside
// holder is gone, so releasing values is not enough and collectCycles() has to find them. Each
// case is measured as a difference in arrayCount(), once with the returned value held and once
// after it is gone.
TEST(VelMorlValue, CyclesOfArraysAreFreedOnceNothingOutsideHoldsThem)
{
    using Array = std::vector<VelMorlValue>;
    struct Case
    {
        const char *name;
        // Makes arrays, and gives what is still held from outside once it returns.
        std::function<VelMorlValue()> make;
        std::size_t kept; // arrays that must outlive the collection
    };
    const Case cases[] = {
        {"array holding itself",
         [] {
             VelMorlValue a = VelMorlValue::fromArray({1});
             // The array now holds a reference to itself, which stays when the local `a` goes out
             // of scope.
             a.appendArrayItem(a);
             return VelMorlValue();
         },
         0},
        {"two arrays holding each other, with a tail and text",
         [] {
             VelMorlValue a = VelMorlValue::fromArray({"text"});
             // The inner array {1, 2} is reached from the cycle but is not part of it; it has to
             // be freed along with it.
             VelMorlValue b = VelMorlValue::fromArray({a, VelMorlValue::fromArray(Array{1, 2})});
             // `a` has one item, so setting index 3 makes it four long, with undefined at 1 and 2.
             // The collector meets these, the text and the array in one list.
             a.setArrayItem(3, b);
             return VelMorlValue();
         },
         0},
        {"cycle held from outside",
         [] {
             VelMorlValue a = VelMorlValue::fromArray({});
             VelMorlValue b = VelMorlValue::fromArray({a});
             a.appendArrayItem(b);
             // Holding `b` keeps `a` alive too, because `b` contains it: 2 arrays remain.
             return b;
         },
         2},
        {"array held from outside and from a cycle",
         [] {
             VelMorlValue inner = VelMorlValue::fromArray({1});
             VelMorlValue a = VelMorlValue::fromArray({inner});
             a.appendArrayItem(a);
             // The collector frees `a` and gives up just the reference `a` had on `inner`, so 1
             // array remains with its content intact.
             return inner;
         },
         1},
        {"cycle reached through an array held from outside",
         [] {
             VelMorlValue a = VelMorlValue::fromArray({});
             a.appendArrayItem(a);
             // Two arrays lead to the cycle, neither of them on it. A collector that looked for
             // outside holders on the cycle's own members alone would wrongly free `a`.
             return VelMorlValue::fromArray({VelMorlValue::fromArray({a})});
         },
         3},
    };
    VelMorlValue::collectCycles(); // what other tests left
    for (const Case &c : cases) {
        // Taken after a collection. If older garbage were freed later, the unsigned difference
        // below would wrap to a huge number.
        const std::size_t before = VelMorlValue::arrayCount();
        {
            // The inner block ends the life of `held` before the second collection; until then it
            // is the outside holder.
            const VelMorlValue held = c.make();
            VelMorlValue::collectCycles();
            EXPECT_EQ(VelMorlValue::arrayCount() - before, c.kept) << c.name;
        }
        // The cycles that were held need this second collection, since dropping `held` by itself
        // does not free them.
        VelMorlValue::collectCycles();
        EXPECT_EQ(VelMorlValue::arrayCount(), before) << c.name;
    }
}

// A chain of a million arrays, each holding the next. Freeing or walking it with one call per
// level would overflow the stack.
TEST(VelMorlValue, DeeplyNestedArraysAreFreedWithoutRecursion)
{
    VelMorlValue::collectCycles();
    const std::size_t before = VelMorlValue::arrayCount();
    VelMorlValue nested = VelMorlValue::fromArray({});
    // Each round makes one array around the previous value. With the innermost empty one that
    // gives 1000001 arrays.
    for (int i = 0; i < 1000000; ++i)
        nested = VelMorlValue::fromArray({nested});
    // The collector has to walk the whole chain and free nothing, as `nested` still holds the
    // outermost array.
    VelMorlValue::collectCycles();
    EXPECT_EQ(VelMorlValue::arrayCount(), before + 1000001);
    // There is no cycle, so letting go of the outermost array frees the entire chain at once,
    // without a collection.
    nested = VelMorlValue();
    EXPECT_EQ(VelMorlValue::arrayCount(), before);
}

TEST(VelMorlValue, ArraysAreBoundedInLength)
{
    VelMorlValue a = VelMorlValue::fromArray({});
    // Setting this index would need a length of maxArrayLength + 1. The call returns false and
    // leaves the array as it was, still empty.
    EXPECT_FALSE(a.setArrayItem(VelMorlValue::maxArrayLength, 1));
    EXPECT_TRUE(a.array().empty());
    // Index 2 on an empty array leaves 0 and 1 undefined; they join as empty text, which gives
    // ",,1".
    EXPECT_TRUE(a.setArrayItem(2, 1));
    EXPECT_EQ(velMorlToString(a), ",,1");
}

TEST(VelMorlValue, PrintFormFollowsTheRunnersConventions)
{
    VelMorlValueTestItem button, unnamed;
    // An id is joined to the type name with "#", giving "Button#okButton"; an empty id leaves the
    // type name alone, "Item".
    VelMorlObjectNamer namer = [&](const VelObject &object) {
        return &object == &button ? VelMorlObjectLabel{"Button", "okButton"} : VelMorlObjectLabel{"Item", ""};
    };
    VelFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setWeight(400);
    font.setItalic(true);
    // Only the point size is set, and the print form lists just that: "font(10.5pt)", without
    // family, weight or slant.
    VelFont pointFont;
    pointFont.setPointSize(10.5);
    VelMorlValue cyclic = VelMorlValue::fromArray({1});
    // The array holds itself, so the print form has to notice that it is already inside it and
    // write [...] instead of going on forever.
    cyclic.appendArrayItem(cyclic);

    struct Case
    {
        VelMorlValue value;
        const char *expected;
    };
    // The print form differs from string conversion: -0 keeps its sign, a colour has eight
    // upper-case digits, and a default-made colour is "invalid", not "#000000". The string with a
    // leading zero byte needs its length, 12, or it would end there. Its literal is split because
    // "\x80b" would read as one longer hex escape. In the URL, 16 bytes long, control bytes and
    // the broken byte FF become %00, %0A and %FF, while the space and valid UTF-8 stay.
    const Case cases[] = {
        {-0.0, "-0"},
        {0.0, "0"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {1e21, "1e+21"},
        {0.1 + 0.2, "0.30000000000000004"},
        {"a\"b\\c\nd\te\x01\x1f\b\f\r \xC3\xA9", R"("a\"b\\c\nd\te\u0001\u001f\b\f\r é")"},
        // Broken UTF-8: a stray continuation byte, a cut sequence, an overlong form; U+FFFD itself stays.
        {std::string_view("\0a\x80"
                          "b\xE2\x82"
                          "c\xC0\xAF\xEF\xBF\xBD",
                          12),
         "\"\\u0000a\\ufffdb\\ufffdc\\ufffd\\ufffd\xEF\xBF\xBD\""},
        {true, "true"},
        {VelMorlValue::null(), "null"},
        {VelMorlValue(), "undefined"},
        {VelMorlValue::fromArray({1, "a", VelMorlValue::fromArray({VelMorlValue::null(), -0.0})}),
         R"([1,"a",[null,-0]])"},
        {cyclic, "[1,[...]]"},
        {VelMorlValue::fromObject(&button), "Button#okButton"},
        {VelMorlValue::fromObject(&unnamed), "Item"},
        {VelMorlValue::fromCallable(velMorlMathFunction("max")), "function max"},
        {VelMorlValue::fromVariant(colorVariant(0xFF11AA33)), "#FF11AA33"},
        {VelMorlValue::fromVariant(colorVariant(0x0011aa33)), "#0011AA33"},
        {VelMorlValue::fromVariant(VelVariant(VelColor())), "invalid"},
        {VelMorlValue::fromVariant(VelVariant(VelUrl("velres:/imports/a b.png"))), "velres:/imports/a b.png"},
        {VelMorlValue::fromVariant(VelVariant(VelUrl(std::string_view("velres:/a\0b\nc\xFF\xC3\xA9", 16)))),
         "velres:/a%00b%0Ac%FF\xC3\xA9"},
        {VelMorlValue::fromVariant(VelVariant(font)), R"(font("DejaVu Sans",12px,400,italic))"},
        {VelMorlValue::fromVariant(VelVariant(pointFont)), "font(10.5pt)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(velMorlPrintForm(c.value, namer), c.expected);
    // Without a namer the label falls back to the class name from the meta-object.
    EXPECT_EQ(velMorlPrintForm(VelMorlValue::fromObject(&button)), "VelMorlValueTestItem");
}

} // namespace
