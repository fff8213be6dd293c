#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/property_update.h>
#include <velk/skiv/point.h>

// One piece of a Path: it runs on from where the piece before it ended (the path's start for the first) to
// its own end point. `changed` tells the path that the piece's shape changed.
class VEL_EXPORT VelSkivPathElement : public VelObject
{
    VEL_OBJECT(VelSkivPathElement)

public:
    explicit VelSkivPathElement(VelObject *parent = nullptr);
    ~VelSkivPathElement() override;

    virtual VelSkivPoint endPoint() const = 0;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PATH_ELEMENT_SIGNALS(X) X(Changed, changed)
    enum Signal { VEL_SKIV_PATH_ELEMENT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // The setters of the pieces: their own notification, then `changed`.
    template <class C>
    void updateShape(C *self, int signal, double &field, double value)
    {
        if (velUpdateProperty(self, signal, field, value))
            velEmit(this, Changed);
    }
};
