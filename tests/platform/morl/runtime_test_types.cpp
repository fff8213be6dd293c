/*
 * Implements the native objects that documents of the runtime tests create, attach to or call, and
 * registers them with the engine as one module. Each class gets a static meta-object that lists
 * what the engine may reach by name. Plain value setters go through velUpdateProperty, which
 * stores the value and emits the change signal. Classes that implement an engine interface answer
 * for it in velk_metacast through castTo(). Parser status, attach and list callbacks append to a
 * per-thread log, so a test can compare the order of the calls with what it expects.
 */
#include "runtime_test_types.h"

#include <cstring>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/list_property.h>
#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>

// Hands out a reference, so the push_back calls below and the clear() in the fixture's SetUp work
// on the same vector. Without that clear, entries of an earlier test on the same thread would
// still be there.
std::vector<std::string> &velRuntimeTestLog()
{
    thread_local std::vector<std::string> log; // each thread's engines are the thread's own
    return log;
}

namespace {

// Each class answers its own name and the engine's interfaces it implements.
template <class Self, class... Interfaces>
void *castTo(Self *self, const char *className)
{
    // The fold runs over the interfaces from left to right and keeps the first match. The
    // static_cast has to happen before the conversion to void *, because with multiple inheritance
    // an interface's subobject can lie at another address than the object itself. className must
    // not be null, since strcmp reads it.
    void *found = nullptr;
    ((found = found ? found
                    : (!std::strcmp(className, Interfaces::interfaceName) ? static_cast<Interfaces *>(self) : nullptr)),
     ...);
    if (found)
        return found;
    // No cast is needed here: the object's own class is asked for, so self already has the right
    // address.
    if (!std::strcmp(className, Self::staticClassName))
        return self;
    // The qualified call skips virtual dispatch. A plain velk_metacast() would come back to the
    // override that called castTo() and recurse without end. It also goes straight to VelObject,
    // so castTo() suits classes that derive from VelObject directly; the names of a class in
    // between would not be matched.
    return self->VelObject::velk_metacast(className);
}

// For classes that write velk_metacast themselves. A dynamic meta-object, when the object has one,
// takes precedence over the static one, and metacalls go through the same choice, so that a member
// index is resolved against the meta-object that callers see.
#define VEL_TEST_OBJECT_FUNCTIONS(Class)                                      \
    const VelMetaObject *Class::effectiveMetaObject() const                   \
    {                                                                         \
        return dynamicMetaObject() ? dynamicMetaObject() : &staticMetaObject; \
    }                                                                         \
    int Class::velk_metacall(VelMetaCall call, int index, void **args)        \
    {                                                                         \
        return effectiveMetaObject()->metacall(this, call, index, args);      \
    }

} // namespace

// ---- Border ----

const VelMetaObject VelRuntimeTestBorder::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestBorder>("VelRuntimeTestBorder", &VelObject::staticMetaObject)
        .signals({VEL_RUNTIME_TEST_BORDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("width", &VelRuntimeTestBorder::width, &VelRuntimeTestBorder::setWidth, "widthChanged")
        .property("color", &VelRuntimeTestBorder::color, &VelRuntimeTestBorder::setColor, "colorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelRuntimeTestBorder, VelObject)

void VelRuntimeTestBorder::setWidth(double width) { velUpdateProperty(this, WidthChanged, m_width, width); }

void VelRuntimeTestBorder::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }

// ---- Item ----

const VelMetaObject VelRuntimeTestItem::staticMetaObject = [] {
    // Built in a lambda that is called at once, because the "data" list needs statements of its
    // own between the chained calls and build().
    VelMetaObjectBuilder<VelRuntimeTestItem> builder("VelRuntimeTestItem", &VelObject::staticMetaObject);
    // Objects written inside an Item without a property name go to "data". High is 5 and not 1, so
    // a test can tell an enumeration's value from its position.
    builder.classInfo("DefaultProperty", "data")
        .enumeration("Mode", {{"Low", Low}, {"High", High}})
        .signals({VEL_RUNTIME_TEST_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("tick", &VelRuntimeTestItem::tick)
        .method("twice", &VelRuntimeTestItem::twice, {"value"})
        .method("modeName", &VelRuntimeTestItem::modeName, {"mode"})
        .method("click", &VelRuntimeTestItem::click, {"button"})
        .property("width", &VelRuntimeTestItem::width, &VelRuntimeTestItem::setWidth, &VelRuntimeTestItem::resetWidth,
                  "widthChanged")
        .property("height", &VelRuntimeTestItem::height, &VelRuntimeTestItem::setHeight, "heightChanged")
        .property("count", &VelRuntimeTestItem::count, &VelRuntimeTestItem::setCount, "countChanged")
        .property("label", &VelRuntimeTestItem::label, &VelRuntimeTestItem::setLabel, "labelChanged")
        .property("flag", &VelRuntimeTestItem::flag, &VelRuntimeTestItem::setFlag, "flagChanged")
        .property("tint", &VelRuntimeTestItem::tint, &VelRuntimeTestItem::setTint, "tintChanged")
        .property("source", &VelRuntimeTestItem::source, &VelRuntimeTestItem::setSource, "sourceChanged")
        .property("font", &VelRuntimeTestItem::font, &VelRuntimeTestItem::setFont, "fontChanged")
        .property("mode", &VelRuntimeTestItem::mode, &VelRuntimeTestItem::setMode, "modeChanged",
                  VelMetaProperty::NoFlags, "Mode")
        .property("other", &VelRuntimeTestItem::other, &VelRuntimeTestItem::setOther, "otherChanged")
        .property("control", &VelRuntimeTestItem::control, &VelRuntimeTestItem::setControl, "controlChanged")
        .readOnlyProperty("border", &VelRuntimeTestItem::border, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("ticks", &VelRuntimeTestItem::ticks);
    // The list is registered by hand with the id and name of the engine's list type, since data()
    // returns a plain vector reference and not a VelMorlListProperty.
    const VelMetaType list = velMorlListType<VelObject>();
    builder.addProperty(
        "data", list.id(), list.name(), VelMetaProperty::Default, nullptr, nullptr,
        [](const void *, const VelObject *object, void *value) {
            // The reader gets a const object, but the list must be able to change its owner's
            // vector, hence the const_cast. The list handed out refers to m_data by address, so
            // additions made through it land in the item itself.
            auto *self = const_cast<VelRuntimeTestItem *>(static_cast<const VelRuntimeTestItem *>(object));
            *static_cast<VelMorlListProperty<VelObject> *>(value) = {self, &self->data()};
        },
        nullptr, nullptr, nullptr);
    return builder.build();
}();
VEL_TEST_OBJECT_FUNCTIONS(VelRuntimeTestItem)

void *VelRuntimeTestItem::velk_metacast(const char *className)
{
    return castTo<VelRuntimeTestItem, VelMorlParserStatus>(this, className);
}

// Adds no members; the pointer to Item's meta-object is what gives a Panel its properties, signals
// and methods. Item's is defined earlier in the same file and is therefore initialized first.
const VelMetaObject VelRuntimeTestPanel::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestPanel>("VelRuntimeTestPanel", &VelRuntimeTestItem::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelRuntimeTestPanel, VelRuntimeTestItem)

VelRuntimeTestItem::VelRuntimeTestItem(VelObject *parent) : VelObject(parent), m_border(new VelRuntimeTestBorder(this))
{}

// resetWidth() ends here too, with naturalWidth: resetting a width of 40 stores 100 by the same
// path as an assignment.
void VelRuntimeTestItem::setWidth(double width) { velUpdateProperty(this, WidthChanged, m_width, width); }
void VelRuntimeTestItem::setHeight(double height) { velUpdateProperty(this, HeightChanged, m_height, height); }
void VelRuntimeTestItem::setCount(int count) { velUpdateProperty(this, CountChanged, m_count, count); }
void VelRuntimeTestItem::setLabel(std::string label)
{
    velUpdateProperty(this, LabelChanged, m_label, std::move(label));
}
void VelRuntimeTestItem::setFlag(bool flag) { velUpdateProperty(this, FlagChanged, m_flag, flag); }
void VelRuntimeTestItem::setTint(VelColor tint) { velUpdateProperty(this, TintChanged, m_tint, tint); }
void VelRuntimeTestItem::setSource(VelUrl source)
{
    velUpdateProperty(this, SourceChanged, m_source, std::move(source));
}
void VelRuntimeTestItem::setFont(VelFont font) { velUpdateProperty(this, FontChanged, m_font, std::move(font)); }
void VelRuntimeTestItem::setMode(Mode mode) { velUpdateProperty(this, ModeChanged, m_mode, mode); }
void VelRuntimeTestItem::setOther(VelRuntimeTestItem *other)
{
    // Setting the same object again, or null when it is already null, emits nothing. Going from an
    // object to null counts as a change.
    if (m_other.data() == other)
        return;
    // Stored before the signal, so that a handler or binding that reads other() sees the new
    // object.
    m_other = other;
    velEmit(this, OtherChanged);
}
void VelRuntimeTestItem::setControl(VelRuntimeTestItem *control)
{
    // Compares, stores and notifies in the same order as setOther().
    if (m_control.data() == control)
        return;
    m_control = control;
    velEmit(this, ControlChanged);
}
// Keeps no state and compares nothing, so two clicks with the same button emit twice.
void VelRuntimeTestItem::click(int button) { velEmit(this, Clicked, button); }

void VelRuntimeTestItem::classBegin() { velRuntimeTestLog().push_back("begin"); }

// The name is read at completion, not at creation: an item whose objectName is "a" by then logs
// "complete a".
void VelRuntimeTestItem::componentComplete() { velRuntimeTestLog().push_back("complete " + objectName()); }

// ---- Tag ----

const VelMetaObject VelRuntimeTestTag::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestTag>("VelRuntimeTestTag", &VelObject::staticMetaObject)
        .enumeration("Mode", {{"Low", 0}, {"High", 5}})
        .signals({VEL_RUNTIME_TEST_TAG_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("level", &VelRuntimeTestTag::level, &VelRuntimeTestTag::setLevel, &VelRuntimeTestTag::resetLevel,
                  "levelChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelRuntimeTestTag, VelObject)

VelObject *VelRuntimeTestTag::attach(VelObject *object)
{
    // Logged for each attached object made, so the number of "attach" entries tells whether one
    // was reused or created again. Tag and TaggedItem share this function and log the same text.
    velRuntimeTestLog().push_back("attach");
    return new VelRuntimeTestTag(object);
}

// resetLevel() passes -1, which is also the initial value, so a tag that was reset reads like one
// that was never set.
void VelRuntimeTestTag::setLevel(int level) { velUpdateProperty(this, LevelChanged, m_level, level); }

// ---- Helper ----

const VelMetaObject VelRuntimeTestHelper::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestHelper>("VelRuntimeTestHelper", &VelObject::staticMetaObject)
        .method("scale", &VelRuntimeTestHelper::scale, {"value", "factor"})
        .method("join", &VelRuntimeTestHelper::join, {"text", "count"})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelRuntimeTestHelper, VelObject)

VelObject *VelRuntimeTestHelper::create(VelMorlEngine *) { return new VelRuntimeTestHelper; }

// ---- Follow ----

const VelMetaObject VelRuntimeTestFollow::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestFollow>("VelRuntimeTestFollow", &VelObject::staticMetaObject)
        .signals({VEL_RUNTIME_TEST_FOLLOW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("to", &VelRuntimeTestFollow::to, &VelRuntimeTestFollow::setTo, "toChanged")
        .build();
VEL_TEST_OBJECT_FUNCTIONS(VelRuntimeTestFollow)

void *VelRuntimeTestFollow::velk_metacast(const char *className)
{
    return castTo<VelRuntimeTestFollow, VelMorlPropertyValueSource>(this, className);
}

// Only remembers where to write. A value that `to` already holds is not written here; setTo()
// passes on the changes that come after this call.
void VelRuntimeTestFollow::setTarget(VelObject *object, int propertyIndex)
{
    m_target = object;
    m_property = propertyIndex;
}

void VelRuntimeTestFollow::setTo(double to)
{
    // A false result means that the value stayed the same. As m_to starts at 0, assigning 0 first
    // writes nothing, 5 is then written once, and a second 5 is dropped.
    if (!velUpdateProperty(this, ToChanged, m_to, to))
        return;
    // Null until setTarget() has run, which also keeps the initial index of -1 from being used.
    // The effective meta-object is asked because the index may belong to a property of a dynamic
    // one.
    if (VelObject *target = m_target.data())
        target->effectiveMetaObject()->property(m_property).write(target, VelVariant(to));
}

// ---- Doubler ----

const VelMetaObject VelRuntimeTestDoubler::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestDoubler>("VelRuntimeTestDoubler", &VelObject::staticMetaObject).build();
VEL_TEST_OBJECT_FUNCTIONS(VelRuntimeTestDoubler)

void *VelRuntimeTestDoubler::velk_metacast(const char *className)
{
    return castTo<VelRuntimeTestDoubler, VelMorlPropertyValueInterceptor>(this, className);
}

void VelRuntimeTestDoubler::setTarget(VelObject *object, int propertyIndex)
{
    m_target = object;
    m_property = propertyIndex;
}

// The value is converted to a double first, so an assigned 3 reaches the property as 6. Without a
// target the value is dropped.
void VelRuntimeTestDoubler::write(const VelVariant &value)
{
    if (VelObject *target = m_target.data())
        target->effectiveMetaObject()->property(m_property).write(target, VelVariant(2 * value.toDouble()));
}

// ---- Loader ----

const VelMetaObject VelRuntimeTestLoader::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestLoader>("VelRuntimeTestLoader", &VelObject::staticMetaObject)
        .signals({VEL_RUNTIME_TEST_LOADER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("load", &VelRuntimeTestLoader::load, {"index"})
        .classInfo("DefaultProperty", "delegate")
        .property("delegate", &VelRuntimeTestLoader::delegate, &VelRuntimeTestLoader::setDelegate)
        .readOnlyProperty("item", &VelRuntimeTestLoader::item, "itemChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelRuntimeTestLoader, VelObject)

void VelRuntimeTestLoader::load(int index)
{
    // Without a delegate the present item stays and nothing is emitted. Setting the delegate
    // creates nothing by itself; objects come only from this method.
    if (!m_delegate)
        return;
    // The previous object goes before its successor is created, so the loader does not hold two at
    // once. On the first call this deletes null, which does nothing.
    delete m_item.data();
    // load(2) creates the object with index 2 and modelData "entry 2".
    m_item = m_delegate->create(this, {{"index", VelVariant(index)}},
                                {{"modelData", VelVariant("entry " + std::to_string(index))}});
    velEmit(this, ItemChanged);
}

// ---- Shelf ----

const VelMetaObject VelRuntimeTestShelf::staticMetaObject =
    VelMetaObjectBuilder<VelRuntimeTestShelf>("VelRuntimeTestShelf", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "items")
        .signals({VEL_RUNTIME_TEST_SHELF_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("contents", &VelRuntimeTestShelf::contents)
        .readOnlyProperty("items", &VelRuntimeTestShelf::items, "itemsChanged")
        .readOnlyProperty("plain", &VelRuntimeTestShelf::plain, "plainChanged")
        .build();
VEL_TEST_OBJECT_FUNCTIONS(VelRuntimeTestShelf)

void *VelRuntimeTestShelf::velk_metacast(const char *className)
{
    return castTo<VelRuntimeTestShelf, VelMorlParserStatus>(this, className);
}

VelMorlListProperty<VelRuntimeTestItem> VelRuntimeTestShelf::items() const
{
    using List = VelMorlListProperty<VelRuntimeTestItem>;
    // Captures nothing and is static, so the functions below can use it and still convert to plain
    // function pointers.
    static constexpr auto shelf = [](const List &list) { return static_cast<VelRuntimeTestShelf *>(list.owner()); };
    // Static, because the table must outlive this call if the returned list refers to it. The `at`
    // function does not check its index: callers must stay within 0 and count - 1.
    static constexpr List::Functions functions{
        .append =
            [](const List &list, VelRuntimeTestItem *item) {
                VelRuntimeTestShelf *self = shelf(list);
                self->m_items.emplace_back(item);
                // Logged after the insertion and before the signal: the third item gives "append
                // 3", and whatever handlers log follows it.
                velRuntimeTestLog().push_back("append " + std::to_string(self->m_items.size()));
                velEmit(self, ItemsChanged);
            },
        .count = [](const List &list) { return int(shelf(list)->m_items.size()); },
        .at = [](const List &list, int index) { return shelf(list)->m_items[std::size_t(index)].data(); },
        .clear =
            [](const List &list) {
                // Runs the same way for an empty shelf, so "clear" is logged and itemsChanged
                // emitted even when there was nothing to remove.
                shelf(list)->m_items.clear();
                velRuntimeTestLog().push_back("clear");
                velEmit(shelf(list), ItemsChanged);
            },
    };
    return List(const_cast<VelRuntimeTestShelf *>(this), functions);
}

VelMorlListProperty<VelRuntimeTestItem> VelRuntimeTestShelf::plain() const
{
    // The list works directly on m_plain, so filling it leaves no "append" or "clear" entries in
    // the log, unlike items().
    auto *self = const_cast<VelRuntimeTestShelf *>(this);
    return {self, &self->m_plain};
}

void VelRuntimeTestShelf::componentComplete()
{
    // Counts `items` only; objects in `plain` do not show in N.
    velRuntimeTestLog().push_back("shelf complete " + std::to_string(m_items.size()));
}

// ---- Module ----

namespace {

// The module name and version must be the same in each call, as a document finds these types
// through the one import of MorlTest 1.0.
void registerTestTypes()
{
    morlRegisterModule("MorlTest", 1, 0);
    morlRegisterType<VelRuntimeTestItem>("MorlTest", 1, 0, "Item");
    morlRegisterType<VelRuntimeTestPanel>("MorlTest", 1, 0, "Panel");
    // The first template argument is the type behind the name, the second the class of the
    // attached objects; they differ for TaggedItem below.
    morlRegisterAttached<VelRuntimeTestTag, VelRuntimeTestTag>("MorlTest", 1, 0, "Tag", &VelRuntimeTestTag::attach,
                                                               "Tag is attached only");
    // An item that is also reached as an attached type, with the same attached objects as Tag.
    morlRegisterAttached<VelRuntimeTestItem, VelRuntimeTestTag>("MorlTest", 1, 0, "TaggedItem",
                                                                &VelRuntimeTestTag::attach);
    morlRegisterSingleton<VelRuntimeTestHelper>("MorlTest", 1, 0, "Helper", &VelRuntimeTestHelper::create);
    morlRegisterType<VelRuntimeTestFollow>("MorlTest", 1, 0, "Follow");
    morlRegisterType<VelRuntimeTestDoubler>("MorlTest", 1, 0, "Doubler");
    morlRegisterType<VelRuntimeTestLoader>("MorlTest", 1, 0, "Loader");
    morlRegisterType<VelRuntimeTestShelf>("MorlTest", 1, 0, "Shelf");
}

// Not used by name: its constructor does the work during static initialization. Its module name
// must match the one in registerTestTypes(), and without this object the function would have no
// caller.
const VelMorlModuleRegistration testModule("MorlTest", &registerTestTypes);

} // namespace
