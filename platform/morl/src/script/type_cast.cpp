#include "script/type_cast.h"

#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/morl/type_registry.h>

#include "analysis/script_unit.h"
#include "runtime/object_data.h"

namespace {

bool isInstance(const VelObject *object, const VelMorlResolvedName &type)
{
    // An object of a document-backed type has a layer of each document behind it, the root node of each.
    if (type.document) {
        const VelMorlObjectData *data = velMorlObjectData(object);
        if (!data)
            return false;
        for (const VelMorlObjectLayer &layer : data->layers)
            if (layer.document == type.document && layer.node == 0)
                return true;
        return false;
    }
    return type.type && object->effectiveMetaObject()->inherits(type.type->metaObject());
}

} // namespace

VelMorlValue velMorlCast(const VelMorlValue &value, const VelMorlResolvedName &type)
{
    return value.isObject() && isInstance(value.object(), type) ? value : VelMorlValue::null();
}
