#pragma once

#include <velk/object.h>
#include <velk/controls/part_size.h>

class VelSkivItem;
class VelSkivSpinBox;

// One of the two buttons of a spin box (its `up` or `down`): the indicator item that shows it, that item's
// implicit size, whether it is pressed and whether the pointer is over it. The spin box drives `pressed` and
// `hovered` from the pointer; both may also be set, and then hold until the pointer next decides them.
class VEL_EXPORT VelSkivSpinBoxButton : public VelObject
{
    VEL_OBJECT(VelSkivSpinBoxButton)

public:
    explicit VelSkivSpinBoxButton(VelSkivSpinBox *spinBox);
    ~VelSkivSpinBoxButton() override;

    VelSkivItem *indicator() const { return m_indicator; }
    void setIndicator(VelSkivItem *indicator);
    double implicitIndicatorWidth() const { return m_indicatorSize.width(); }
    double implicitIndicatorHeight() const { return m_indicatorSize.height(); }

    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

private:
    friend class VelSkivSpinBox;

    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SPIN_BOX_BUTTON_SIGNALS(X)                           \
    X(IndicatorChanged, indicatorChanged)                             \
    X(ImplicitIndicatorWidthChanged, implicitIndicatorWidthChanged)   \
    X(ImplicitIndicatorHeightChanged, implicitIndicatorHeightChanged) \
    X(PressedChanged, pressedChanged)                                 \
    X(HoveredChanged, hoveredChanged)
    enum Signal { VEL_SKIV_SPIN_BOX_BUTTON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void updateIndicatorSize();
    void indicatorDestroyed();

    VelSkivSpinBox *m_spinBox;
    VelSkivItem *m_indicator = nullptr;
    VelSkivPartSize m_indicatorSize;
    bool m_pressed = false;
    bool m_hovered = false;
};
