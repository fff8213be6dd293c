/*
 * Builds the meta-object by hand, with a single list property named as the default one.
 */
#include "runtime/plain_object.h"

#include <velk/metaobject_builder.h>
#include <velk/morl/list_property.h>

const VelMetaObject VelMorlPlainObject::staticMetaObject = [] {
    VelMetaObjectBuilderBase builder("VelMorlPlainObject", &VelObject::staticMetaObject);
    const VelMetaType list = velMorlListType<VelObject>();
    builder.addClassInfo("DefaultProperty", "data");
    builder.addProperty(
        "data", list.id(), list.name(), VelMetaProperty::Default, nullptr, nullptr,
        [](const void *, const VelObject *object, void *value) {
            // The getter receives a const object, but the list it hands out points at the object's
            // own vector, so that appending changes it.
            auto *self = const_cast<VelMorlPlainObject *>(static_cast<const VelMorlPlainObject *>(object));
            *static_cast<VelMorlListProperty<VelObject> *>(value) = {self, &self->data()};
        },
        nullptr, nullptr, nullptr);
    return builder.build();
}();
VEL_DEFINE_OBJECT_FUNCTIONS(VelMorlPlainObject, VelObject)
