#pragma once

#include <velk/object.h>

class VelSkivItem;
class VelSkivTumbler;

// What an item made from a tumbler's delegate reads of it, as `Tumbler.tumbler` and `Tumbler.displacement`:
// the tumbler, and how far the item lies from the current one, in entries (positive for the entries before
// it, fractional while the tumbler spins). On other objects the tumbler is null and the displacement 0.
class VEL_EXPORT VelSkivTumblerAttached : public VelObject
{
    VEL_OBJECT(VelSkivTumblerAttached)

public:
    explicit VelSkivTumblerAttached(VelObject *parent = nullptr);
    ~VelSkivTumblerAttached() override;

    VelSkivItem *tumbler() const;
    double displacement() const { return m_displacement; }

    // The attached object of an item, when one was made.
    static VelSkivTumblerAttached *of(const VelSkivItem *item);

private:
    friend class VelSkivTumbler;
    friend class VelSkivTumblerView;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TUMBLER_ATTACHED_SIGNALS(X) \
    X(TumblerChanged, tumblerChanged)        \
    X(DisplacementChanged, displacementChanged)
    enum Signal { VEL_SKIV_TUMBLER_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void setTumbler(VelSkivTumbler *tumbler);
    void setDisplacement(double displacement);

    VelPointer<VelSkivTumbler> m_tumbler;
    double m_displacement = 0;
};
