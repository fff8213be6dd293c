/*
 * Checks meta-objects along the chain VelObject, VelTestBase, VelTestMiddle, VelTestLeaf: absolute
 * member indices, lookup by name, resolution of signal and enumeration names, and access to live
 * objects through velk_metacall. The usual path is to find a member's index by name, fetch its
 * descriptor by that index and then read, write or invoke through it. The builder tests put
 * throw-away meta-objects on top of leafMo, so their own members start where the leaf's end.
 * Adding a member to one of the test classes shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/log_capture.h>
#include <velk/metaobject_builder.h>

#include "test_objects.h"

namespace {

// Binding a reference reads nothing from the object, so the order in which translation units are
// initialised does not matter here. The tests also compare these addresses, as a meta-object is
// identified by where it lives.
const VelMetaObject &leafMo = VelTestLeaf::staticMetaObject;
const VelMetaObject &middleMo = VelTestMiddle::staticMetaObject;
const VelMetaObject &baseMo = VelTestBase::staticMetaObject;

TEST(VelMetaObjectIndices, AbsoluteAcrossThreeLevels)
{
    // An offset is the number of inherited members and a count includes them, so a class's own
    // members run from offset to count - 1. VelTestMiddle has methods 6 and 7, for example, and
    // with enumerator offset and count both 1 it has no enumeration of its own.
    struct Case
    {
        const VelMetaObject *mo;
        int methodOffset, methodCount, propertyOffset, propertyCount;
        int classInfoOffset, classInfoCount, enumOffset, enumCount;
    };
    const Case cases[] = {
        {&VelObject::staticMetaObject, 0, 3, 0, 1, 0, 0, 0, 0},
        {&baseMo, 3, 6, 1, 2, 0, 1, 0, 1},
        {&middleMo, 6, 8, 2, 4, 1, 3, 1, 1},
        {&leafMo, 8, 10, 4, 9, 3, 4, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mo->className());
        EXPECT_EQ(c.mo->methodOffset(), c.methodOffset);
        EXPECT_EQ(c.mo->methodCount(), c.methodCount);
        EXPECT_EQ(c.mo->propertyOffset(), c.propertyOffset);
        EXPECT_EQ(c.mo->propertyCount(), c.propertyCount);
        EXPECT_EQ(c.mo->classInfoOffset(), c.classInfoOffset);
        EXPECT_EQ(c.mo->classInfoCount(), c.classInfoCount);
        EXPECT_EQ(c.mo->enumeratorOffset(), c.enumOffset);
        EXPECT_EQ(c.mo->enumeratorCount(), c.enumCount);
    }

    // Listed by absolute index, base class first. The position in this list is the number that
    // velk_metacall takes.
    const std::vector<std::string> methods{"destroyed", "objectNameChanged", "parentChanged", "countChanged", "value",
                                           "add",       "modeChanged",       "describe",      "shadeChanged", "scale"};
    // Parallel to the names above: an inherited method still reports the class that declared it,
    // not the one it was fetched from.
    const std::vector<const VelMetaObject *> owners{&VelObject::staticMetaObject,
                                                    &VelObject::staticMetaObject,
                                                    &VelObject::staticMetaObject,
                                                    &baseMo,
                                                    &baseMo,
                                                    &baseMo,
                                                    &middleMo,
                                                    &middleMo,
                                                    &leafMo,
                                                    &leafMo};
    for (int i = 0; i < leafMo.methodCount(); ++i) {
        const VelMetaMethod &m = leafMo.method(i);
        EXPECT_EQ(m.name(), methods[std::size_t(i)]);
        EXPECT_EQ(m.methodIndex(), i);
        EXPECT_EQ(m.enclosingMetaObject(), owners[std::size_t(i)]);
    }
    // "label" stands here twice, at 3 from the middle class and at 8 from the leaf. Declaring a
    // property again adds an entry and leaves the inherited one at its index.
    const std::vector<std::string> properties{"objectName", "count",    "mode",  "label", "shade",
                                              "color",      "anything", "buddy", "label"};
    for (int i = 0; i < leafMo.propertyCount(); ++i) {
        EXPECT_EQ(leafMo.property(i).name(), properties[std::size_t(i)]);
        EXPECT_EQ(leafMo.property(i).propertyIndex(), i);
    }
    // An index outside the range, negative ones included, gives an invalid descriptor that can
    // still be queried. The leaf has methods 0 to 9, so 10 is the first one past the end.
    EXPECT_FALSE(leafMo.method(10).isValid());
    EXPECT_FALSE(leafMo.method(-1).isValid());
    EXPECT_FALSE(leafMo.property(9).isValid());
    EXPECT_FALSE(middleMo.method(8).isValid()) << "a base does not see its subclass's members";
}

TEST(VelMetaObjectIndices, LookupsSearchTheMostDerivedFirst)
{
    // The search starts at the class it is called on and goes towards the base, so the leaf finds
    // its own "label" at 8 while the middle class finds 3.
    EXPECT_EQ(leafMo.indexOfProperty("label"), 8);
    EXPECT_EQ(middleMo.indexOfProperty("label"), 3);
    EXPECT_EQ(leafMo.indexOfProperty("count"), 1);
    EXPECT_EQ(leafMo.indexOfProperty("none"), -1);
    EXPECT_EQ(leafMo.indexOfMethod("add"), 5);
    // A signal lookup skips ordinary methods: "add" exists at index 5 but is no signal.
    EXPECT_EQ(leafMo.indexOfSignal("add"), -1);
    EXPECT_EQ(leafMo.indexOfSignal("destroyed"), 0);

    EXPECT_EQ(leafMo.classInfoValue("Level"), "leaf");
    EXPECT_EQ(middleMo.classInfoValue("Level"), "middle");
    EXPECT_EQ(leafMo.classInfoValue("Middle"), "yes");
    EXPECT_EQ(leafMo.classInfoValue("None"), "");
    // Class infos are numbered like the other members: 0 belongs to the base, 1 and 2 to the
    // middle class and 3 to the leaf. "Level" occurs at several levels and the most derived entry
    // wins.
    EXPECT_EQ(leafMo.indexOfClassInfo("Level"), 3);
    EXPECT_EQ(leafMo.indexOfClassInfo("Middle"), 2);
    EXPECT_EQ(leafMo.classInfo(0), (std::pair<std::string, std::string>("Level", "base")));
    // One past the last entry gives a pair of empty strings.
    EXPECT_EQ(leafMo.classInfo(4), (std::pair<std::string, std::string>()));
}

TEST(VelMetaObjectResolution, NotifyAndEnumerationNamedFromABase)
{
    const VelMetaProperty &label = middleMo.property(middleMo.indexOfProperty("label"));
    // The property belongs to the middle class but names a signal of the base, so the index must
    // be the absolute one, 3, and not one relative to the middle class.
    EXPECT_EQ(label.notifySignalIndex(), baseMo.indexOfSignal("countChanged"));
    EXPECT_EQ(label.notifySignal().name(), "countChanged");
    EXPECT_EQ(label.notifySignal().enclosingMetaObject(), &baseMo);

    const VelMetaProperty &mode = leafMo.property(leafMo.indexOfProperty("mode"));
    ASSERT_TRUE(mode.isEnumType());
    // Compares addresses: the property has to refer to the base's own enumerator, not to an equal
    // copy.
    EXPECT_EQ(mode.enumerator(), baseMo.enumeratorByName("Mode"));
    EXPECT_EQ(mode.enumerator()->enclosingMetaObject(), &baseMo);
    EXPECT_EQ(mode.notifySignalIndex(), 6);

    const VelMetaProperty &anything = leafMo.property(leafMo.indexOfProperty("anything"));
    // A property declared without a notify signal reports -1, the same value that an unresolved
    // name gets.
    EXPECT_EQ(anything.notifySignalIndex(), -1);
    EXPECT_FALSE(anything.isEnumType());
}

TEST(VelMetaObjectResolution, UnknownNamesWarnOnFirstUseNotAtBuild)
{
    VelLogCapture capture;
    VelMetaObjectBuilder<VelTestLeaf> builder("VelTestBroken", &leafMo);
    // Neither "noSignal" nor "NoEnum" exists in this class or its bases. Building stays silent,
    // and the names are looked up only when the property is fetched below.
    builder.property("shade", &VelTestLeaf::shade, &VelTestLeaf::setShade, "noSignal", 0, "NoEnum");
    VelMetaObject broken = builder.build();
    EXPECT_TRUE(capture.messages().empty());
    const VelMetaProperty &shade = broken.property(broken.indexOfProperty("shade"));
    // One warning for the signal and one for the enumeration, both given by the time property()
    // has returned.
    EXPECT_EQ(capture.messages().size(), 2u);
    EXPECT_EQ(shade.notifySignalIndex(), -1);
    EXPECT_FALSE(shade.isEnumType());
    // A failed enumeration lookup leaves the property usable as a plain int.
    EXPECT_EQ(shade.typeId(), VelMetaType::Int);
}

TEST(VelMetaObjectBuilder, MovesRepointEveryMember)
{
    // Members point back at their meta-object, whose address changes with each move. Both the move
    // constructor and the move assignment must redirect them, or they would refer to a moved-from
    // object.
    VelMetaObjectBuilder<VelTestLeaf> builder("VelTestMoved", &leafMo);
    builder.enumeration("Kind", {{"A", 0}})
        .signals({VelSignalEntry(0, "kindChanged")})
        .property("shade", &VelTestLeaf::shade, &VelTestLeaf::setShade, "kindChanged", 0, "Kind");
    VelMetaObject first = builder.build();
    VelMetaObject moved(std::move(first));
    VelMetaObject assigned;
    assigned = std::move(moved);
    EXPECT_STREQ(assigned.className(), "VelTestMoved");
    EXPECT_EQ(assigned.superClass(), &leafMo);
    // methodOffset() is the index of the first own method, here the signal "kindChanged".
    EXPECT_EQ(assigned.method(assigned.methodOffset()).enclosingMetaObject(), &assigned);
    const VelMetaProperty &shade = assigned.property(assigned.propertyOffset());
    EXPECT_EQ(shade.enclosingMetaObject(), &assigned);
    ASSERT_NE(shade.enumerator(), nullptr);
    EXPECT_EQ(shade.enumerator()->enclosingMetaObject(), &assigned);
    EXPECT_EQ(shade.notifySignal().enclosingMetaObject(), &assigned);

    VelTestLeaf leaf;
    // Writing by key needs the enumerator to work after the moves: "A" is translated to 0, and the
    // read returns it as an int.
    EXPECT_TRUE(shade.write(&leaf, VelVariant("A")));
    EXPECT_EQ(shade.read(&leaf), VelVariant(0));
}

TEST(VelMetaObjectBuilder, SignalListGivesEachSignalItsEnumeratorsNumber)
{
// The list is expanded twice, once into enumerators and once into signal entries. Number and
// position therefore come from the same row and cannot drift apart.
#define VEL_TEST_LISTED_SIGNALS(X) \
    X(FirstChanged, firstChanged)  \
    X(Moved, moved, VEL_SIGNAL_PARAMETERS(int, VelObject *), "index", "object")
    enum { VEL_TEST_LISTED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    VelMetaObjectBuilder<VelTestLeaf> builder("VelTestListed", &leafMo);
    const VelMetaObject listed = builder.signals({VEL_TEST_LISTED_SIGNALS(VEL_SIGNAL_ENTRY)}).build();

    // The enumerators are local numbers starting at 0. With 10 inherited methods, firstChanged
    // gets the absolute index 10 and moved gets 11.
    EXPECT_EQ(listed.indexOfSignal("firstChanged"), listed.methodOffset() + FirstChanged);
    ASSERT_EQ(listed.indexOfSignal("moved"), listed.methodOffset() + Moved);
    const VelMetaMethod &moved = listed.method(listed.indexOfSignal("moved"));
    EXPECT_EQ(moved.methodType(), VelMetaMethod::Signal);
    EXPECT_EQ(moved.parameterTypes(), (std::vector<int>{VelMetaType::Int, VelMetaType::ObjectStar}));
    EXPECT_EQ(moved.parameterNames(), (std::vector<std::string>{"index", "object"}));
}

// Rows put out of order by hand would make every setter emit its neighbour's signal; the builder refuses them
// while the meta-objects are built, naming the class and the signal.
TEST(VelMetaObjectBuilderDeathTest, SignalOutOfItsPositionStopsTheProgram)
{
    // The first row carries number 1 but sits at position 0. build() is never called here, so the
    // check does not wait for it.
    const auto swapped = [] {
        VelMetaObjectBuilder<VelTestLeaf>("VelTestSwapped", &leafMo)
            .signals({VelSignalEntry(1, "topInsetChanged"), VelSignalEntry(0, "paddingChanged")});
    };
    // The statement runs in a child process, so its end does not take the other tests along. The
    // text is matched against what the child writes to stderr.
    EXPECT_DEATH(swapped(), "VelTestSwapped: signal topInsetChanged has number 1 but is own method 0");
    // Signals and methods share one numbering. "scale" takes own method 0, which pushes the signal
    // numbered 0 to position 1, so signals have to be added before methods.
    const auto afterMethod = [] {
        VelMetaObjectBuilder<VelTestLeaf>("VelTestLate", &leafMo)
            .method("scale", &VelTestLeaf::scale)
            .signals({VelSignalEntry(0, "shadeChanged")});
    };
    EXPECT_DEATH(afterMethod(), "VelTestLate: signal shadeChanged has number 0 but is own method 1");
}

TEST(VelMetaProperty, TypesAndFlags)
{
    using P = VelMetaProperty;
    struct Case
    {
        const char *name;
        unsigned flags;
        int typeId;
        const char *typeName;
    };
    // An enumeration property has the type id of int but keeps the enumeration's name as its type
    // name. Only "count" can be reset, and "color" lacks Writable, which the metacall test relies
    // on when its write is refused.
    const Case cases[] = {
        {"objectName", P::Default | P::Writable, VelMetaType::String, "std::string"},
        {"count", P::Default | P::Writable | P::Resettable, VelMetaType::Int, "int"},
        {"mode", P::Default | P::Writable, VelMetaType::Int, "Mode"},
        {"shade", P::Default | P::Writable | P::Final, VelMetaType::Int, "Shade"},
        {"color", P::Default, VelMetaType::Color, "VelColor"},
        {"anything", P::Default | P::Writable, VelMetaType::Variant, "VelVariant"},
        {"buddy", P::Default | P::Writable, VelMetaType::fromType<VelTestBase *>().id(), "VelTestBase*"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VelMetaProperty &p = leafMo.property(leafMo.indexOfProperty(c.name));
        EXPECT_EQ(p.flags(), c.flags);
        EXPECT_EQ(p.typeId(), c.typeId);
        EXPECT_EQ(p.typeName(), c.typeName);
    }
    const VelMetaType buddy = VelMetaType::fromType<VelTestBase *>();
    // Pointers to object classes other than VelObject have no built-in id and get one at run time,
    // so the test checks the range and not a fixed number.
    EXPECT_GE(buddy.id(), VelMetaType::FirstUserType);
    EXPECT_EQ(buddy.flags(), unsigned(VelMetaType::PointerToObject));
    EXPECT_EQ(buddy.metaObject(), &baseMo);
}

TEST(VelMetaCall, ReadWriteResetProperties)
{
    VelTestLeaf leaf;
    int notified = 0;
    // The slot receives the raw argument array and ignores it, as only the number of emissions
    // matters.
    VelObject::connect(&leaf, "countChanged", nullptr, [&](void **) { ++notified; });
    const int count = leafMo.indexOfProperty("count");

    int value = 7;
    // For property calls the first array element points to the value: the source when writing, the
    // destination when reading. The pointee must have the property's exact type, since a void
    // pointer carries none.
    void *writeArgs[] = {&value};
    // A result of 0 means the call was handled; -1 means that it was refused or that the index is
    // out of range.
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::WriteProperty, count, writeArgs), 0);
    EXPECT_EQ(leaf.count(), 7);
    int read = 0;
    void *readArgs[] = {&read};
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::ReadProperty, count, readArgs), 0);
    EXPECT_EQ(read, 7);
    // A reset takes no value, so the argument array may be null.
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::ResetProperty, count, nullptr), 0);
    EXPECT_EQ(leaf.count(), 0);
    // The write to 7 and the reset to 0 each changed the count; the read in between emits nothing.
    EXPECT_EQ(notified, 2);

    const int shade = leafMo.indexOfProperty("shade");
    // Enumeration values travel as int, so the argument points to an int and not to the
    // enumeration type.
    int dark = VelTestLeaf::Dark;
    void *shadeArgs[] = {&dark};
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::WriteProperty, shade, shadeArgs), 0);
    EXPECT_EQ(leaf.shade(), VelTestLeaf::Dark);
    VelColor color;
    void *colorArgs[] = {&color};
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::ReadProperty, leafMo.indexOfProperty("color"), colorArgs), 0);
    EXPECT_EQ(color, VelColor(0xFF000000));

    // Refused because "color" is read-only, "shade" has no reset, and propertyCount() is one past
    // the last index.
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::WriteProperty, leafMo.indexOfProperty("color"), colorArgs), -1);
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::ResetProperty, shade, nullptr), -1);
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::ReadProperty, leafMo.propertyCount(), readArgs), -1);
}

TEST(VelMetaCall, VariantAndObjectPointerProperties)
{
    VelTestLeaf leaf;
    const VelMetaProperty &anything = leafMo.property(leafMo.indexOfProperty("anything"));
    EXPECT_TRUE(anything.write(&leaf, VelVariant(1.5)));
    EXPECT_EQ(anything.read(&leaf).typeId(), VelMetaType::Double) << "a variant property keeps the exact type";
    // An invalid variant is an ordinary value for such a property: it is stored and read back as
    // invalid, not rejected.
    EXPECT_TRUE(anything.write(&leaf, VelVariant()));
    EXPECT_FALSE(anything.read(&leaf).isValid());

    const VelMetaProperty &buddy = leafMo.property(leafMo.indexOfProperty("buddy"));
    VelTestMiddle middle;
    VelObject plain;
    // The cast makes the variant hold a plain VelObject pointer, so the write has to check the
    // object's actual class against VelTestBase and not just compare type ids.
    EXPECT_TRUE(buddy.write(&leaf, VelVariant(static_cast<VelObject *>(&middle))));
    EXPECT_EQ(leaf.buddy(), &middle);
    EXPECT_EQ(buddy.read(&leaf).toObject(), &middle);
    VelLogCapture capture;
    // A plain VelObject is no VelTestBase: the write fails with one warning and the earlier buddy
    // stays.
    EXPECT_FALSE(buddy.write(&leaf, VelVariant(&plain)));
    EXPECT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(leaf.buddy(), &middle);
    // Null has no class to check and is accepted, which clears the property.
    EXPECT_TRUE(buddy.write(&leaf, VelVariant(static_cast<VelObject *>(nullptr))));
    EXPECT_EQ(leaf.buddy(), nullptr);
}

TEST(VelMetaCall, InvokeMethods)
{
    VelTestLeaf leaf;
    leaf.setCount(3);
    leaf.setLabel("n");

    const VelMetaMethod &add = leafMo.method(leafMo.indexOfMethod("add"));
    EXPECT_EQ(add.returnType(), VelMetaType::Int);
    EXPECT_EQ(add.parameterNames(), (std::vector<std::string>{"a", "b"}));
    int a = 2, b = 40, sum = 0;
    // Slot 0 is for the result and the parameters follow from slot 1 in declaration order.
    void *addArgs[] = {&sum, &a, &b};
    EXPECT_EQ(leaf.velk_metacall(VelMetaCall::InvokeMethod, add.methodIndex(), addArgs), 0);
    EXPECT_EQ(sum, 42);
    // A null result slot drops the return value, and the call still succeeds.
    void *dropResult[] = {nullptr, &a, &b};
    EXPECT_TRUE(add.invoke(&leaf, dropResult));

    const VelMetaMethod &describe = leafMo.method(leafMo.indexOfMethod("describe"));
    EXPECT_EQ(describe.flags(), unsigned(VelMetaMethod::Invokable | VelMetaMethod::Const));
    EXPECT_EQ(describe.returnType(), VelMetaType::String);
    std::string text;
    void *describeArgs[] = {&text};
    EXPECT_TRUE(describe.invoke(&leaf, describeArgs));
    EXPECT_EQ(text, "n:3");

    const VelMetaMethod &scale = leafMo.method(leafMo.indexOfMethod("scale"));
    EXPECT_EQ(scale.flags(), unsigned(VelMetaMethod::Invokable));
    // parameterTypes() leaves out the return type, so parameter 0 here corresponds to slot 1 of
    // the argument array.
    EXPECT_EQ(scale.parameterTypes(), (std::vector<int>{VelMetaType::Double, VelMetaType::Int}));
    // The enumeration travels as int, and the method tells which parameter it is.
    EXPECT_FALSE(scale.isEnumerationParameter(0));
    EXPECT_TRUE(scale.isEnumerationParameter(1));
    EXPECT_FALSE(add.hasEnumerationParameters());
    double factor = 1.5, scaled = 0;
    int on = VelTestBase::On;
    void *scaleArgs[] = {&scaled, &factor, &on};
    EXPECT_TRUE(scale.invoke(&leaf, scaleArgs));
    EXPECT_EQ(scaled, 4.5);

    int emitted = 0;
    VelObject::connect(&leaf, "shadeChanged", nullptr, [&](void **) { ++emitted; });
    // Invoking a signal's method emits it. This one has no parameters and no result, so no
    // argument array is needed.
    EXPECT_TRUE(leafMo.method(leafMo.indexOfSignal("shadeChanged")).invoke(&leaf, nullptr));
    EXPECT_EQ(emitted, 1);
    // method(99) is the invalid descriptor; invoking it reports false and leaves the object alone.
    EXPECT_FALSE(leafMo.method(99).invoke(&leaf, nullptr));
}

TEST(VelMetaEnum, KeysAndValues)
{
    const VelMetaEnum flags("Options", {{"Bold", 1}, {"Italic", 2}, {"Under", 4}}, true);
    const VelMetaEnum *mode = leafMo.enumeratorByName("Mode");
    ASSERT_NE(mode, nullptr);
    struct Case
    {
        const VelMetaEnum *e;
        const char *key;
        int value;
        bool ok;
    };
    // Only a flag enumeration splits its key at "|": "Bold|Under" gives 1 | 4 = 5, while "On|Off"
    // is one unknown key for Mode. Keys are case-sensitive, and a single empty or unknown part
    // fails the whole text with -1.
    const Case cases[] = {
        {mode, "Off", 0, true},      {mode, "Auto", 2, true},      {mode, "auto", -1, false},
        {mode, "", -1, false},       {mode, "On|Off", -1, false},  {&flags, "Bold|Under", 5, true},
        {&flags, "Italic", 2, true}, {&flags, "Bold|", -1, false}, {&flags, "Bold|Strike", -1, false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected result, so a call that never sets it fails the
        // test.
        bool ok = !c.ok;
        EXPECT_EQ(c.e->keyToValue(c.key, &ok), c.value) << c.key;
        EXPECT_EQ(ok, c.ok) << c.key;
    }
    EXPECT_EQ(mode->valueToKey(1), "On");
    // A value without a key gives an empty string.
    EXPECT_EQ(mode->valueToKey(9), "");
    EXPECT_EQ(mode->keyCount(), 3);
    EXPECT_FALSE(mode->isFlag());

    // The scope must name the class that declares the enumeration. The leaf inherits Mode, yet
    // "VelTestLeaf::Mode" finds nothing.
    EXPECT_EQ(leafMo.enumeratorByName("VelTestBase::Mode"), mode);
    EXPECT_EQ(leafMo.enumeratorByName("VelTestLeaf::Mode"), nullptr);
    EXPECT_EQ(middleMo.enumeratorByName("Shade"), nullptr);
    EXPECT_EQ(leafMo.enumerator(0), mode);
    EXPECT_EQ(leafMo.enumerator(1)->name(), "Shade");
    // An enumerator index past the end gives a null pointer, unlike methods and properties, which
    // give an invalid descriptor.
    EXPECT_EQ(leafMo.enumerator(2), nullptr);
}

} // namespace
