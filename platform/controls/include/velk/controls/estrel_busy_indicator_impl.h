#pragma once

#include <velk/color.h>
#include <velk/controls/estrel_animated_item.h>

// The busy indicator's painted animation (`BusyIndicatorImpl`): `count` dots in `color` that chase one
// another round a circle within the item's size, one lap a second while the item is visible; `phase`
// (VelSkivEstrelAnimatedItem) is where the lap stands. A count outside 1 to 64 is warned about and changes
// nothing: a ring of the item's size has no room to tell more dots apart. 20 x 20 by itself.
class VEL_EXPORT VelSkivEstrelBusyIndicatorImpl : public VelSkivEstrelAnimatedItem
{
    VEL_OBJECT(VelSkivEstrelBusyIndicatorImpl)

public:
    static constexpr int maximumCount = 64;

    explicit VelSkivEstrelBusyIndicatorImpl(VelSkivItem *parent = nullptr);
    ~VelSkivEstrelBusyIndicatorImpl() override;

    int count() const { return m_count; }
    void setCount(int count);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_BUSY_INDICATOR_IMPL_SIGNALS(X) X(CountChanged, countChanged) X(ColorChanged, colorChanged)
    enum Signal { VEL_SKIV_ESTREL_BUSY_INDICATOR_IMPL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    int m_count = 5;
    VelColor m_color;
};
