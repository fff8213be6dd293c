#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/point.h>

// An entry of an item's `transform` list (Translate, Rotation, ...). The entries apply in list order to the
// item's own coordinates, before its scale and its position in the parent.
class VEL_EXPORT VelSkivItemTransform : public VelObject
{
    VEL_OBJECT(VelSkivItemTransform)

public:
    explicit VelSkivItemTransform(VelObject *parent = nullptr);
    ~VelSkivItemTransform() override;

    // The point after this entry, and before it (the inverse).
    virtual VelSkivPoint map(VelSkivPoint point) const = 0;
    virtual VelSkivPoint unmap(VelSkivPoint point) const = 0;
};
