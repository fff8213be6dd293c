/*
 * Builds the meta-object for the properties and signals a document declares on an object, and
 * supplies the functions that read, write and reset those properties. Each property has a shared
 * Slot record with its storage index, type and notify signal, which the meta-object passes back to
 * these functions so that they can find the value in the object's engine data. A write compares
 * with the stored value first and emits the change signal when the two differ. The notify indexes
 * are filled in last, because they are known only after the meta-object is built.
 */
#include "analysis/declared_properties.h"

#include <cmath>

#include <velk/object.h>

#include "runtime/object_data.h"

namespace {

struct Slot
{
    int slot = 0;
    int typeId = 0;
    int notify = -1;
    bool holdsObjects = false; // an object pointer, a var or a list
};

bool holdsObjects(int typeId)
{
    return typeId == VelMetaType::Variant || typeId == VelMetaType::VariantList ||
           (VelMetaType(typeId).flags() & VelMetaType::PointerToObject);
}

// The object must already have engine data with a variant at this index before an accessor runs.
const VelVariant &slotOf(const Slot &s, const VelObject *object)
{
    return velMorlObjectDataOf(object)->slots[std::size_t(s.slot)];
}

// Numbers and booleans sit in their slot's variant as such: one reader each, without a switch on the type.
template <typename T>
void readPlainSlot(const void *accessor, const VelObject *object, void *value)
{
    *static_cast<T *>(value) =
        *static_cast<const T *>(slotOf(*static_cast<const Slot *>(accessor), object).constData());
}

void readVariantSlot(const void *accessor, const VelObject *object, void *value)
{
    *static_cast<VelVariant *>(value) = slotOf(*static_cast<const Slot *>(accessor), object);
}

void readSlot(const void *accessor, const VelObject *object, void *value)
{
    const Slot &s = *static_cast<const Slot *>(accessor);
    // The caller's value is an existing instance of a type known here only by id, so it is
    // destroyed and then copy-constructed in place from the slot.
    const VelMetaType type(s.typeId);
    type.destruct(value);
    type.construct(value, slotOf(s, object).constData());
}

// A var needs its own reader because its value is the slot's variant itself, not the data inside
// it.
VelMetaProperty::Reader readerFor(int typeId)
{
    switch (typeId) {
    case VelMetaType::Double: return &readPlainSlot<double>;
    case VelMetaType::Int: return &readPlainSlot<int>;
    case VelMetaType::Bool: return &readPlainSlot<bool>;
    case VelMetaType::Variant: return &readVariantSlot;
    default: return &readSlot;
    }
}

// Numbers compare as the same value when both are NaN, and differ when only the sign of a zero does.
bool sameDouble(double a, double b) { return (a == b && std::signbit(a) == std::signbit(b)) || (a != a && b != b); }

void store(const Slot &s, VelObject *object, VelVariant value)
{
    VelMorlObjectData &data = *velMorlObjectDataOf(object);
    // The new value is in place before the signal goes out, so whatever reacts to the signal reads
    // the new value.
    data.slots[std::size_t(s.slot)] = std::move(value);
    if (s.holdsObjects)
        data.heldObjects.hold(data, s.slot, s.notify);
    void *args[] = {nullptr};
    VelMetaObject::activate(object, s.notify, args);
}

void writeSlot(const void *accessor, VelObject *object, const void *value)
{
    const Slot &s = *static_cast<const Slot *>(accessor);
    VelVariant &stored = velMorlObjectDataOf(object)->slots[std::size_t(s.slot)];
    switch (s.typeId) {
    case VelMetaType::Double: {
        // A real is overwritten inside its variant without building a new one. Writing 0 over -0
        // notifies, and writing NaN over NaN does not.
        const double d = *static_cast<const double *>(value);
        if (sameDouble(*static_cast<const double *>(stored.constData()), d))
            return;
        *static_cast<double *>(stored.data()) = d;
        void *args[] = {nullptr};
        VelMetaObject::activate(object, s.notify, args);
        return;
    }
    case VelMetaType::Variant: {
        const VelVariant &v = *static_cast<const VelVariant *>(value);
        // Two doubles inside a var follow the same rule as a real property; other pairs use the
        // variant's own equality.
        const double *a = stored.get<double>();
        const double *b = v.get<double>();
        if (a && b ? sameDouble(*a, *b) : stored == v)
            return;
        return store(s, object, v);
    }
    default: {
        const VelMetaType type(s.typeId);
        if (type.equals(stored.constData(), value))
            return;
        return store(s, object, VelVariant(type, value));
    }
    }
}

void resetSlot(const void *accessor, VelObject *object)
{
    const Slot &s = *static_cast<const Slot *>(accessor);
    const VelVariant initial = velMorlDeclaredDefault(s.typeId);
    // Going through writeSlot means that resetting an unchanged property emits nothing. A var
    // passes the variant itself and other types pass the data inside it, which is how writeSlot
    // casts its argument.
    writeSlot(accessor, object,
              s.typeId == VelMetaType::Variant ? static_cast<const void *>(&initial) : initial.constData());
}

} // namespace

VelVariant velMorlDeclaredDefault(int typeId)
{
    if (typeId == VelMetaType::Variant)
        return VelVariant();
    // The plain readers and writeSlot cast a slot's data without looking at its type, so a start
    // value must carry the declared type from the beginning.
    return VelVariant(VelMetaType(typeId), nullptr);
}

std::unique_ptr<VelMetaObject> velMorlBuildDocumentMetaObject(const std::string &className, const VelMetaObject *base,
                                                              int slotBase,
                                                              const std::vector<VelMorlDeclaredProperty> &properties,
                                                              const std::vector<VelMorlDeclaredSignal> &signals)
{
    VelMetaObjectBuilderBase builder(className.c_str(), base);
    std::vector<std::shared_ptr<Slot>> slots;
    for (const VelMorlDeclaredProperty &p : properties) {
        // The change signals are added before the properties because each property refers to its
        // own by name.
        builder.addSignal((p.name + "Changed").c_str());
        if (p.isDefault)
            builder.addClassInfo("DefaultProperty", p.name.c_str());
    }
    for (const VelMorlDeclaredSignal &s : signals)
        builder.addSignal(s.name.c_str(), s.types, s.names);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const VelMorlDeclaredProperty &p = properties[i];
        auto slot = std::make_shared<Slot>(Slot{slotBase + int(i), p.typeId, -1, holdsObjects(p.typeId)});
        unsigned flags = VelMetaProperty::Default | VelMetaProperty::Resettable;
        // A readonly property still gets writeSlot as its writer; the missing flag is what marks
        // it as not writable.
        if (!p.readonly)
            flags |= VelMetaProperty::Writable;
        const std::string notify = p.name + "Changed";
        builder.addProperty(p.name.c_str(), p.typeId, VelMetaType(p.typeId).name(), flags, notify.c_str(), nullptr,
                            readerFor(p.typeId), &writeSlot, &resetSlot, slot);
        slots.push_back(std::move(slot));
    }
    auto mo = std::make_unique<VelMetaObject>(builder.build());
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const VelMetaProperty &property = mo->property(mo->propertyOffset() + int(i));
        // The meta-object shares this Slot with the list, so the index set here reaches the
        // accessors. Until then it is -1.
        slots[i]->notify = property.notifySignalIndex();
    }
    return mo;
}
