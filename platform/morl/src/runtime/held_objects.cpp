#include "runtime/held_objects.h"

#include <algorithm>

#include <velk/metaobject.h>

#include "runtime/inline_vector.h"
#include "runtime/object_data.h"

namespace {

// Calls visit(object) for each object that value holds, itself or in a list at any depth; where visit returns
// true, the value holds null in the object's place.
template <typename Visit>
void forEachObject(VelVariant &value, const Visit &visit)
{
    const int typeId = value.typeId();
    if (typeId == VelMetaType::VariantList) {
        for (VelVariant &item : *static_cast<VelVariantList *>(value.data()))
            forEachObject(item, visit);
        return;
    }
    // Numbers, text and the other built-in values, which most writes store, need no lookup of their type.
    if (typeId != VelMetaType::ObjectStar && typeId < VelMetaType::FirstUserType)
        return;
    const VelMetaType::Interface *type = VelMetaType(typeId).interface();
    if (!type || !type->toObject)
        return;
    if (VelObject *object = type->toObject(value.constData()); object && visit(object))
        type->fromObject(value.data(), nullptr);
}

bool beingDestroyed(VelObject *object) { return VelPointer<VelObject>(object).isNull(); }

} // namespace

VelMorlHeldObjects::~VelMorlHeldObjects()
{
    if (m_watches)
        for (const Watch &watch : m_watches->list)
            VelObject::disconnect(watch.connection);
}

void VelMorlHeldObjects::hold(VelMorlObjectData &owner, int slot, int notify)
{
    const auto index = std::size_t(slot);
    if (m_watches && index < m_watches->slots.size() && m_watches->slots[index]) {
        release(slot);
        m_watches->slots[index] = false;
    }
    static const int destroyed = VelObject::staticMetaObject.indexOfSignal("destroyed");
    const std::size_t firstOfSlot = m_watches ? m_watches->list.size() : 0;
    forEachObject(owner.slots[index], [&](VelObject *object) {
        // A connection made while the object's destruction is being told would not be run.
        if (beingDestroyed(object))
            return true;
        if (!m_watches)
            m_watches = std::make_unique<Watches>();
        std::vector<Watch> &list = m_watches->list;
        if (std::none_of(list.begin() + std::ptrdiff_t(firstOfSlot), list.end(),
                         [object](const Watch &w) { return w.object == object; }))
            list.push_back(
                {slot, notify, object, VelObject::connect(object, destroyed, &objectDestroyed, &owner, owner.object)});
        return false;
    });
    if (!m_watches || m_watches->list.size() == firstOfSlot)
        return;
    if (m_watches->slots.size() <= index)
        m_watches->slots.resize(owner.slots.size());
    m_watches->slots[index] = true;
}

void VelMorlHeldObjects::release(int slot)
{
    std::erase_if(m_watches->list, [slot](const Watch &watch) {
        if (watch.slot != slot)
            return false;
        VelObject::disconnect(watch.connection);
        return true;
    });
}

void VelMorlHeldObjects::objectDestroyed(void *data, void **args)
{
    auto &owner = *static_cast<VelMorlObjectData *>(data);
    std::unique_ptr<Watches> &watches = owner.heldObjects.m_watches;
    auto *object = const_cast<VelObject *>(owner.object);
    // An owner being destroyed itself (the object was its child, and its siblings may follow) lets go of all it
    // holds at once, and tells no one: its readers are going or guard it.
    if (!object->dynamicMetaObject()) {
        for (Watch &watch : watches->list) {
            VelObject::disconnect(watch.connection);
            forEachObject(owner.slots[std::size_t(watch.slot)], [](VelObject *) { return true; });
        }
        watches.reset();
        return;
    }
    const VelObject *gone = *static_cast<VelObject **>(args[1]);
    VelMorlInlineVector<int, 4> notifies;
    std::erase_if(watches->list, [&](const Watch &watch) {
        if (watch.object != gone)
            return false;
        VelObject::disconnect(watch.connection);
        forEachObject(owner.slots[std::size_t(watch.slot)], [gone](VelObject *item) { return item == gone; });
        notifies.push_back(watch.notify);
        return true;
    });
    // One that what is told destroys is not told more.
    const VelPointer<VelObject> ownerAlive(object);
    for (int notify : notifies) {
        if (!ownerAlive)
            return;
        void *noArgs[] = {nullptr};
        VelMetaObject::activate(object, notify, noArgs);
    }
}
