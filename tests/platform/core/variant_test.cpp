/*
 * Checks VelVariant's conversions, exact typing, storage and object pointers. A table of
 * conversions feeds one parameterised test, which checks the value, the success flag and
 * canConvert() together for each row. The remaining tests cover what a table does not show well:
 * the typed accessors, equality across types, copies and moves, and casts along the class
 * hierarchy from test_objects.h.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <velk/variant.h>

#include "test_objects.h"

namespace {

struct ConversionCase
{
    // Also becomes the test's name, so labels must stay distinct once their punctuation is
    // replaced.
    const char *label;
    VelVariant from;
    int target;
    bool ok;
    // Its type counts as well as its value: a failed conversion to UInt must give 0u, since a
    // plain 0 would be an int.
    VelVariant expected; // the target's default when not convertible
};

// NaN is unequal to itself, so the table uses it only as a source; a row expecting NaN could not
// pass the equality check.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Range decides between numbers: 4000000000 exceeds the largest int, 2147483647, and is refused. A
// double is rounded, with 2.5 giving 3 and -2.5 giving -3, but the text "1.5" is refused as an
// int. Text may have blanks around a number, though not be blank or have anything after it.
// Converting to Variant keeps the value's own type, so 5 stays an int.
const ConversionCase conversions[] = {
    {"int to double", 42, VelMetaType::Double, true, 42.0},
    {"int to text", -42, VelMetaType::String, true, "-42"},
    {"negative int to unsigned", -7, VelMetaType::UInt, false, 0u},
    {"zero to bool", 0, VelMetaType::Bool, true, false},
    {"int to bool", 3, VelMetaType::Bool, true, true},
    {"large unsigned to int", 4000000000u, VelMetaType::Int, false, 0},
    {"unsigned to double", 4000000000u, VelMetaType::Double, true, 4e9},
    {"unsigned to text", 4000000000u, VelMetaType::String, true, "4000000000"},
    {"half rounds away from zero", 2.5, VelMetaType::Int, true, 3},
    {"negative half", -2.5, VelMetaType::Int, true, -3},
    {"fraction rounds to nearest", 2.4, VelMetaType::Int, true, 2},
    {"double beyond int", 1e10, VelMetaType::Int, false, 0},
    {"NaN to int", nan, VelMetaType::Int, false, 0},
    {"infinity to unsigned", inf, VelMetaType::UInt, false, 0u},
    {"negative double to unsigned", -1.0, VelMetaType::UInt, false, 0u},
    {"shortest round trip", 0.1, VelMetaType::String, true, "0.1"},
    {"integral double without .0", 1.0, VelMetaType::String, true, "1"},
    {"large double", 1e21, VelMetaType::String, true, "1e+21"},
    {"negative zero", -0.0, VelMetaType::String, true, "-0"},
    {"long fraction", 123456.789, VelMetaType::String, true, "123456.789"},
    {"NaN to text", nan, VelMetaType::String, true, "nan"},
    {"zero double to bool", 0.0, VelMetaType::Bool, true, false},
    {"NaN to bool", nan, VelMetaType::Bool, true, false},
    {"bool to int", true, VelMetaType::Int, true, 1},
    {"bool to text", false, VelMetaType::String, true, "false"},
    {"bool to double", true, VelMetaType::Double, true, 1.0},
    {"text with blanks to int", " 42 ", VelMetaType::Int, true, 42},
    {"plus sign", "+7", VelMetaType::Int, true, 7},
    {"minus sign", "-7", VelMetaType::Int, true, -7},
    {"trailing garbage", "42x", VelMetaType::Int, false, 0},
    {"empty text to int", "", VelMetaType::Int, false, 0},
    {"blank text to double", "  ", VelMetaType::Double, false, 0.0},
    {"fraction text to int", "1.5", VelMetaType::Int, false, 0},
    {"hex text to int", "0x10", VelMetaType::Int, false, 0},
    {"two signs", "+-1", VelMetaType::Int, false, 0},
    {"text beyond int", "99999999999", VelMetaType::Int, false, 0},
    {"text to double", "1.5", VelMetaType::Double, true, 1.5},
    {"exponent text", "1e3", VelMetaType::Double, true, 1000.0},
    {"blanks around double", " -0.25\t", VelMetaType::Double, true, -0.25},
    {"word to double", "abc", VelMetaType::Double, false, 0.0},
    {"two points", "1.5.2", VelMetaType::Double, false, 0.0},
    {"text to unsigned", "4000000000", VelMetaType::UInt, true, 4000000000u},
    {"negative text to unsigned", "-1", VelMetaType::UInt, false, 0u},
    {"true text", "true", VelMetaType::Bool, true, true},
    {"zero text", "0", VelMetaType::Bool, true, false},
    {"other word to bool", "yes", VelMetaType::Bool, false, false},
    {"hex colour", "#ff0000", VelMetaType::Color, true, VelColor(0xFFFF0000)},
    {"colour with alpha", "#80112233", VelMetaType::Color, true, VelColor(0x80112233)},
    {"colour name", "red", VelMetaType::Color, true, VelColor(0xFFFF0000)},
    {"not a colour", "nocolor", VelMetaType::Color, false, VelColor()},
    {"unsigned as ARGB", 0x80FF0000u, VelMetaType::Color, true, VelColor(0x80FF0000)},
    {"int as ARGB", -16777216 /* 0xFF000000 as a signed word */, VelMetaType::Color, true, VelColor(0xFF000000)},
    {"double to colour", 1.0, VelMetaType::Color, false, VelColor()},
    {"colour to text", VelColor(0x80FF0000), VelMetaType::String, true, "#80FF0000"},
    {"colour to unsigned", VelColor(0x80FF0000), VelMetaType::UInt, true, 0x80FF0000u},
    {"invalid colour to unsigned", VelColor(), VelMetaType::UInt, false, 0u},
    {"text to URL", "velres:/a/b.morl", VelMetaType::Url, true, VelUrl("velres:/a/b.morl")},
    {"URL to text", VelUrl("file:///tmp/x"), VelMetaType::String, true, "file:///tmp/x"},
    {"bytes to text", VelByteArray("abc"), VelMetaType::String, true, "abc"},
    {"text to bytes", "abc", VelMetaType::ByteArray, true, VelByteArray("abc")},
    {"bytes to int", VelByteArray("12"), VelMetaType::Int, true, 12},
    {"double to bytes", 0.5, VelMetaType::ByteArray, true, VelByteArray("0.5")},
    {"list to text", VelVariantList{1, 2}, VelMetaType::String, false, ""},
    {"text to list", "1,2", VelMetaType::VariantList, false, VelVariantList()},
    {"font to text", VelFont("Sans"), VelMetaType::String, false, ""},
    {"object to text", static_cast<VelObject *>(nullptr), VelMetaType::String, false, ""},
    {"text to object", "x", VelMetaType::ObjectStar, false, static_cast<VelObject *>(nullptr)},
    {"invalid to int", VelVariant(), VelMetaType::Int, false, 0},
    {"invalid to text", VelVariant(), VelMetaType::String, false, ""},
    {"anything to variant", 5, VelMetaType::Variant, true, 5},
    {"same type", "same", VelMetaType::String, true, "same"},
    {"same plain type", 3, VelMetaType::Int, true, 3},
};

class VelVariantConversion : public ::testing::TestWithParam<ConversionCase>
{};

TEST_P(VelVariantConversion, GivesValueOrNotConvertible)
{
    const ConversionCase &c = GetParam();
    // Starts as the opposite of what is expected, so a conversion that leaves the flag unwritten
    // fails the test.
    bool ok = !c.ok;
    const VelVariant result = c.from.converted(VelMetaType(c.target), &ok);
    EXPECT_EQ(ok, c.ok);
    // The answer depends on the value, not only on the two types: " 42 " converts to int and "42x"
    // does not.
    EXPECT_EQ(c.from.canConvert(VelMetaType(c.target)), c.ok);
    // Checked on failure too: the result must still be of the target type, holding its default.
    EXPECT_EQ(result.typeId(), c.expected.typeId());
    EXPECT_EQ(result, c.expected) << result.toString();
}

// Makes each row a test of its own, so that a single conversion can be run or reported by its
// label.
INSTANTIATE_TEST_SUITE_P(Table, VelVariantConversion, ::testing::ValuesIn(conversions),
                         [](const ::testing::TestParamInfo<ConversionCase> &info) {
                             std::string name = info.param.label;
                             // GoogleTest accepts only letters, digits and underscores in names:
                             // "integral double without .0" becomes "integral_double_without__0".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char &ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(VelVariant, TypedAccessorsAgreeWithConverted)
{
    bool ok = false;
    EXPECT_EQ(VelVariant(" 12 ").toInt(&ok), 12);
    EXPECT_TRUE(ok);
    // The flag is still true from the call before, so the next check shows that a failure clears
    // it.
    EXPECT_EQ(VelVariant("twelve").toInt(&ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VelVariant(0.25).toString(), "0.25");
    EXPECT_EQ(VelVariant("#0000ff").toColor(), VelColor(0xFF0000FF));
    // Tested with isnan because no equality check can match NaN. The text "nan" counts as a
    // successful conversion, and the flag was false until this call.
    EXPECT_TRUE(std::isnan(VelVariant("nan").toDouble(&ok)));
    EXPECT_TRUE(ok);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(VelVariant(VelVariantList{1, "a"}).toList(), (VelVariantList{1, "a"}));
    EXPECT_EQ(VelVariant(VelFont("Sans")).toFont().family(), "Sans");
}

TEST(VelVariant, KeepsTheExactType)
{
    // Eight ways to hold a one, each of a different type, so that any conversion hidden in the
    // comparison would make two of them equal.
    const VelVariant values[] = {1, 1u, 1.0, "1", true, VelByteArray("1"), VelColor(1), VelUrl("1")};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Compares every pair in both orders, and each value with itself, so an operator that is
        // not symmetric fails as well.
        for (std::size_t j = 0; j < std::size(values); ++j)
            EXPECT_EQ(values[i] == values[j], i == j) << i << " " << j;
    }
    EXPECT_EQ(values[0].typeId(), VelMetaType::Int);
    EXPECT_EQ(values[2].typeId(), VelMetaType::Double);
    EXPECT_NE(values[0].get<int>(), nullptr);
    // get() does not convert: asking for a type other than the one held gives a null pointer, even
    // between numbers.
    EXPECT_EQ(values[2].get<int>(), nullptr);
    EXPECT_EQ(*values[3].get<std::string>(), "1");
    EXPECT_EQ(VelVariant(), VelVariant());
    EXPECT_FALSE(VelVariant().isValid());
    // Built from a type and a pointer to a value. With the type Variant, the result holds the
    // inner double and not a variant around it.
    EXPECT_EQ(VelVariant(VelMetaType(VelMetaType::Variant), &values[2]), values[2]) << "a variant of a variant unwraps";
}

// The same steps run over values of different sizes and kinds, so that both ways of storing a
// value are copied, moved and replaced.
TEST(VelVariant, CopiesAndMovesInlineAndHeapValues)
{
    const VelUrl url("velres:/imports/a/long/enough/path/that/exceeds/inline/storage.morl");
    const std::string text(100, 'x');
    // The elements of a braced list are const, so the copy below cannot take over the original's
    // contents.
    for (const VelVariant &original : {VelVariant(url), VelVariant(text), VelVariant(3.5), VelVariant(VelFont("F"))}) {
        VelVariant copy = original;
        EXPECT_EQ(copy, original);
        // Each variant must have storage of its own; a copy sharing its data with the original
        // would fail here.
        EXPECT_NE(copy.constData(), original.constData());
        VelVariant moved = std::move(copy);
        EXPECT_EQ(moved, original);
        // A moved-from variant is left invalid, which is a promise made by the class and not by
        // the language.
        EXPECT_FALSE(copy.isValid());
        VelVariant assigned;
        assigned = moved;
        EXPECT_EQ(assigned, original);
        // Assigning over a held value of another type has to dispose of the old one first, which
        // for the long text means memory on the heap.
        assigned = VelVariant(1);
        EXPECT_EQ(assigned, VelVariant(1));
    }
}

// Conversion between object pointer types goes by the object's actual class, not by the pointer
// type the variant was made with.
TEST(VelVariant, ObjectPointersConvertWithACastCheck)
{
    VelTestLeaf leaf;
    VelTestBase base;
    const VelMetaType leafType = VelMetaType::fromType<VelTestLeaf *>();
    const VelMetaType middleType = VelMetaType::fromType<VelTestMiddle *>();
    const VelVariant ofLeaf = VelVariant::fromValue(&leaf);
    // fromValue() keeps the pointer type it is given, here VelTestLeaf *, rather than storing a
    // general VelObject *.
    EXPECT_EQ(ofLeaf.typeId(), leafType.id());
    EXPECT_EQ(ofLeaf.toObject(), &leaf);

    bool ok = false;
    const VelVariant asMiddle = ofLeaf.converted(middleType, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(*asMiddle.get<VelTestMiddle *>(), &leaf);
    // A cast down: the variant knows only a VelObject *, but the object behind it is a
    // VelTestLeaf, so the conversion succeeds.
    EXPECT_EQ(*VelVariant(static_cast<VelObject *>(&leaf)).converted(leafType, &ok).get<VelTestLeaf *>(), &leaf);
    EXPECT_TRUE(ok);

    // The same cast fails for an object that is only a VelTestBase. The result still has the
    // requested pointer type and holds null, so get() below returns an address that can be
    // dereferenced.
    const VelVariant wrong = VelVariant(static_cast<VelObject *>(&base)).converted(leafType, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(*wrong.get<VelTestLeaf *>(), nullptr);
    // The flag is false from the failed cast above, so the check that follows shows this call
    // setting it.
    VelVariant(static_cast<VelObject *>(nullptr)).converted(leafType, &ok);
    EXPECT_TRUE(ok) << "null converts to every object pointer type";
    EXPECT_FALSE(VelVariant(1).canConvert(leafType));
}

} // namespace
