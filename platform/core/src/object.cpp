/*
 * Keeps objects in a tree of owners and gives them properties, signals and an ordered end. The
 * constructor, setParent() and detachFromParent() update the parent's child list and the child's
 * own link first, and only then tell the parent through event(), which passes each event to its
 * virtual handler. Property access, metacalls and inherits() go through effectiveMetaObject(), so
 * a dynamic meta-object replaces the static one there. The destructor depends on its order of
 * steps, because handlers can still run while it works.
 */
#include <velk/object.h>

#include <algorithm>
#include <cstring>

#include <velk/log.h>
#include <velk/metaobject_builder.h>

#include "connection_data.h"

namespace {
// One list feeds both the enumerators passed to velEmit() and the entries given to the
// meta-object, so the two keep the same order when a signal is added.
#define VEL_OBJECT_SIGNALS(X)                                                   \
    X(DestroyedSignal, destroyed, VEL_SIGNAL_PARAMETERS(VelObject *), "object") \
    X(ObjectNameChangedSignal, objectNameChanged)                               \
    X(ParentChangedSignal, parentChanged)
enum { VEL_OBJECT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
} // namespace

const VelMetaObject VelObject::staticMetaObject =
    VelMetaObjectBuilder<VelObject>("VelObject", nullptr)
        .signals({VEL_OBJECT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("objectName", &VelObject::objectName, &VelObject::setObjectName, "objectNameChanged")
        .build();

VelEvent::~VelEvent() = default;

VelObjectExtension::~VelObjectExtension() = default;

// The child is listed before the parent hears of it, but subclass constructors have not run yet: a
// childEvent() handler that calls a virtual method of the child gets VelObject's version. No
// ParentChange event or signal is sent here.
VelObject::VelObject(VelObject *parent) : m_parent(parent)
{
    if (parent) {
        parent->m_children.push_back(this);
        VelChildEvent added(VelEvent::ChildAdded, this);
        parent->event(&added);
    }
}

VelObject::~VelObject()
{
    // Zeroed before any handler runs, so that whoever checks the record already finds the object
    // gone.
    if (m_refCount)
        m_refCount->strongref.store(0, std::memory_order_release);
    if (m_connections)
        velEmit(this, DestroyedSignal, this);
    // The subclasses' parts are gone: casts made while the children go down must see a plain object, not the
    // type a dynamic meta-object still names.
    m_dynamicMetaObject = nullptr;
    // The last added first: popping keeps each removal constant, and a child that destroys a sibling finds it
    // still listed.
    while (!m_children.empty()) {
        // Unlinked before the delete: with a null m_parent the child's destructor skips
        // detachFromParent(), so no ChildRemoved event is sent for it.
        VelObject *child = m_children.back();
        m_children.pop_back();
        child->m_parent = nullptr;
        delete child;
    }
    if (m_parent)
        detachFromParent();
    if (m_connections)
        endAllConnections();
    // Emissions from this object may still be running further up the stack. Each guard loses its
    // sender, and the last one takes over the connection data, which therefore outlives the
    // object.
    for (EmissionGuard *guard = m_emissionGuards; guard; guard = guard->next) {
        guard->sender = nullptr;
        if (!guard->next)
            guard->orphan = std::move(m_connections);
    }
    m_extension.reset();
    if (m_refCount) {
        // Again: a guarded pointer may have been made during destruction, creating the record only then.
        m_refCount->strongref.store(0, std::memory_order_release);
        // Drops the object's own weak reference; the record stays for as long as others hold
        // theirs.
        m_refCount->deref();
    }
}

const VelMetaObject *VelObject::effectiveMetaObject() const
{
    return m_dynamicMetaObject ? m_dynamicMetaObject : &staticMetaObject;
}

void *VelObject::velk_metacast(const char *className)
{
    return className && !std::strcmp(className, staticClassName) ? this : nullptr;
}

int VelObject::velk_metacall(VelMetaCall call, int index, void **args)
{
    return effectiveMetaObject()->metacall(this, call, index, args);
}

bool VelObject::event(VelEvent *event)
{
    switch (event->type()) {
    case VelEvent::ChildAdded:
    // The casts are unchecked, so an event carrying one of these types must really be of the
    // matching class.
    case VelEvent::ChildRemoved: childEvent(static_cast<VelChildEvent *>(event)); return true;
    case VelEvent::Timer: timerEvent(static_cast<VelTimerEvent *>(event)); return true;
    default:
        if (event->type() < VelEvent::User)
            return false;
        customEvent(event);
        return true;
    }
}

bool VelObject::eventFilter(VelObject *, VelEvent *) { return false; }

void VelObject::timerEvent(VelTimerEvent *) {}
void VelObject::childEvent(VelChildEvent *) {}
void VelObject::customEvent(VelEvent *) {}
void VelObject::connectNotify(const VelMetaMethod &) {}
void VelObject::disconnectNotify(const VelMetaMethod &) {}

// Needs a non-null m_parent. The link is cleared before the event goes out, so the parent's
// handler sees a child without a parent.
void VelObject::detachFromParent()
{
    VelObject *parent = std::exchange(m_parent, nullptr);
    // A reverse iterator's base() lies one element further on, hence the std::next() below: in {a,
    // b, c} with b found, base() is at c and std::next(it).base() is at b.
    auto &siblings = parent->m_children;
    // Searched from the end: the child added last is the one most often removed.
    if (auto it = std::find(siblings.rbegin(), siblings.rend(), this); it != siblings.rend())
        siblings.erase(std::next(it).base());
    VelChildEvent removed(VelEvent::ChildRemoved, this);
    parent->event(&removed);
}

void VelObject::setParent(VelObject *parent)
{
    if (parent == m_parent)
        return;
    // With A above B above C, A.setParent(C) walks C, B, A, meets itself and is refused before
    // anything has changed. A null parent skips the walk.
    for (VelObject *ancestor = parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == this) {
            velWarning("an object cannot become its own ancestor; its parent stays as it was");
            return;
        }
    }
    // The old parent hears of the removal before the new one hears of the addition.
    if (m_parent)
        detachFromParent();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        VelChildEvent added(VelEvent::ChildAdded, this);
        parent->event(&added);
    }
    VelEvent changed(VelEvent::ParentChange);
    event(&changed);
    velEmit(this, ParentChangedSignal);
}

void VelObject::setObjectName(std::string name)
{
    if (name == m_objectName)
        return;
    m_objectName = std::move(name);
    velEmit(this, ObjectNameChangedSignal);
}

bool VelObject::inherits(const char *className) const
{
    if (!className)
        return false;
    for (const VelMetaObject *mo = effectiveMetaObject(); mo; mo = mo->superClass()) {
        if (!std::strcmp(mo->className(), className))
            return true;
    }
    return false;
}

void VelObject::setExtension(std::unique_ptr<VelObjectExtension> extension) { m_extension = std::move(extension); }

VelVariant VelObject::property(std::string_view name) const
{
    const VelMetaObject *mo = effectiveMetaObject();
    const int index = mo->indexOfProperty(name);
    return index < 0 ? VelVariant() : mo->property(index).read(this);
}

bool VelObject::setProperty(std::string_view name, const VelVariant &value)
{
    const VelMetaObject *mo = effectiveMetaObject();
    const int index = mo->indexOfProperty(name);
    if (index < 0) {
        velWarning("cannot set the property " + std::string(name) + ": " + mo->className() + " has no such property");
        return false;
    }
    return mo->property(index).write(this, value);
}

// The record is made on first demand. The caller receives a reference that it must give back with
// deref().
VelkSharedPointer::ExternalRefCountData *VelkSharedPointer::ExternalRefCountData::getAndRef(const VelObject *obj)
{
    if (!obj)
        return nullptr;
    VelObject *object = const_cast<VelObject *>(obj);
    if (!object->m_refCount)
        object->m_refCount = new ExternalRefCountData; // its one weak reference is the object's own
    object->m_refCount->ref();
    return object->m_refCount;
}

void VelkSharedPointer::ExternalRefCountData::deref()
{
    // fetch_sub() returns the count before the subtraction, so 1 means that this call dropped the
    // last reference.
    if (weakref.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}
