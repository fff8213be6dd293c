#include <velk/controls/style_private.h>

// Object parents for now; the chain is decided here alone so that the items can make it follow their own.
VelObject *VelSkivStylePrivate::propagationParent(const VelObject *object)
{
    return object->parent();
}

VelConnection VelSkivStylePrivate::watchPropagationParent(const VelObject *object, VelObject::SlotFunction function,
                                                          void *data)
{
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    return VelObject::connect(object, parentChanged, function, data);
}
