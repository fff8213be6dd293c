/*
 * Registers three test classes with the meta-object system and defines those of their members that
 * are not inline. Each builder chain names the class's signals, methods and properties and ends in
 * build(), which yields the static meta-object. It receives the base's meta-object only as an
 * address. The setters hand the field, the new value and a signal index to velUpdateProperty,
 * while the event handlers and the destructor turn what happens into text entries through
 * record().
 */
#include "test_objects.h"

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

// Derived first on purpose: building a meta-object must not read its base.
const VelMetaObject VelTestLeaf::staticMetaObject =
    VelMetaObjectBuilder<VelTestLeaf>("VelTestLeaf", &VelTestMiddle::staticMetaObject)
        .classInfo("Level", "leaf")
        .enumeration("Shade", {{"Light", Light}, {"Dark", Dark}})
        .signals({VEL_TEST_LEAF_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("scale", &VelTestLeaf::scale, {"factor", "mode"})
        .property("shade", &VelTestLeaf::shade, &VelTestLeaf::setShade, "shadeChanged", VelMetaProperty::Final, "Shade")
        .readOnlyProperty("color", &VelTestLeaf::color, "shadeChanged")
        .property("anything", &VelTestLeaf::anything, &VelTestLeaf::setAnything)
        .property("buddy", &VelTestLeaf::buddy, &VelTestLeaf::setBuddy)
        .property("label", &VelTestLeaf::label, &VelTestLeaf::setLabel) // shadows VelTestMiddle's
        .build();
// Names the same direct base as the builder above; a change to the hierarchy has to be made in
// both places and in the header.
VEL_DEFINE_OBJECT_FUNCTIONS(VelTestLeaf, VelTestMiddle)

const VelMetaObject VelTestMiddle::staticMetaObject =
    VelMetaObjectBuilder<VelTestMiddle>("VelTestMiddle", &VelTestBase::staticMetaObject)
        .classInfo("Level", "middle")
        .classInfo("Middle", "yes")
        .signals({VEL_TEST_MIDDLE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("describe", &VelTestMiddle::describe)
        .property("mode", &VelTestMiddle::mode, &VelTestMiddle::setMode, "modeChanged", 0, "Mode")
        .property("label", &VelTestMiddle::label, &VelTestMiddle::setLabel, "countChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelTestMiddle, VelTestBase)

const VelMetaObject VelTestBase::staticMetaObject =
    VelMetaObjectBuilder<VelTestBase>("VelTestBase", &VelObject::staticMetaObject)
        .classInfo("Level", "base")
        .enumeration("Mode", {{"Off", Off}, {"On", On}, {"Auto", Auto}})
        .signals({VEL_TEST_BASE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("add", &VelTestBase::add, {"a", "b"})
        .property("count", &VelTestBase::count, &VelTestBase::setCount, &VelTestBase::resetCount, "countChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelTestBase, VelObject)

VelTestBase::~VelTestBase() { record("~" + objectName()); }

// resetCount() comes through here too, so a reset takes the same notification path as a set.
void VelTestBase::setCount(int count) { velUpdateProperty(this, CountChanged, m_count, count); }

bool VelTestBase::event(VelEvent *event)
{
    // Recorded before the event is passed on, so this entry precedes any that the base class's
    // handling causes.
    if (event->type() == VelEvent::ParentChange)
        record("parentChange:" + objectName());
    // Recording only observes: the event still goes to the base class, whose result is returned
    // unchanged.
    return VelObject::event(event);
}

void VelTestBase::childEvent(VelChildEvent *event)
{
    // Every type other than ChildAdded is labelled as a removal.
    const char *kind = event->type() == VelEvent::ChildAdded ? "childAdded:" : "childRemoved:";
    // The receiver comes first: a parent "p" gaining a child "c" records "p.childAdded:c".
    record(objectName() + "." + kind + event->child()->objectName());
}

void VelTestBase::timerEvent(VelTimerEvent *event) { record("timer:" + std::to_string(event->timerId())); }

// The type is logged as its number, so an event of type 1000 records "custom:1000".
void VelTestBase::customEvent(VelEvent *event) { record("custom:" + std::to_string(int(event->type()))); }

void VelTestMiddle::setMode(Mode mode) { velUpdateProperty(this, ModeChanged, m_mode, mode); }

void VelTestLeaf::setShade(Shade shade) { velUpdateProperty(this, ShadeChanged, m_shade, shade); }
