#pragma once

#include <span>
#include <vector>

#include <velk/color.h>
#include <velk/skiv/item.h>

class VelSkivAbstractButton;

// What the Estrel indicators of VelkSkiv.Controls.Estrel.impl have in common: each is handed its control
// and shows the control's state by itself. Nothing is drawn, so what would be painted is kept as read-only
// properties, all notified by `lookChanged`: the check state (0 unchecked, 1 partial, 2 checked; only a check
// box or a check delegate has the partial state), whether the control is down and hovered, and the colours of
// the frame (`borderColor`), the inside (`fillColor`) and the mark, dot or knob (`markColor`), taken from the
// control's attached Estrel object. Without a control, or a control that is no button, the indicator shows
// an unchecked idle control in invalid colours.
class VEL_EXPORT VelSkivEstrelIndicator : public VelSkivItem
{
    VEL_OBJECT(VelSkivEstrelIndicator)

public:
    ~VelSkivEstrelIndicator() override;

    int checkState() const { return m_look.checkState; }
    bool isDown() const { return m_look.down; }
    bool isHovered() const { return m_look.hovered; }
    VelColor borderColor() const { return m_look.border; }
    VelColor fillColor() const { return m_look.fill; }
    VelColor markColor() const { return m_look.mark; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_INDICATOR_SIGNALS(X) X(ControlChanged, controlChanged) X(LookChanged, lookChanged)
    enum Signal { VEL_SKIV_ESTREL_INDICATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivEstrelIndicator(double implicitWidth, double implicitHeight, VelSkivItem *parent);

    VelObject *controlObject() const { return m_control.data(); }
    // Follows control from now on; false when it already was the control.
    bool setControlObject(VelObject *control);
    const VelSkivAbstractButton *button() const;

    // Whether the control lays out right to left; notified by `lookChanged` too.
    bool isControlMirrored() const { return m_look.mirrored; }

private:
    struct Look
    {
        int checkState = 0;
        bool down = false;
        bool hovered = false;
        bool mirrored = false;
        VelColor border;
        VelColor fill;
        VelColor mark;
        bool operator==(const Look &) const = default;
    };

    void watch(VelObject *sender, std::span<const int> signals);
    void update();
    Look lookOf(const VelSkivAbstractButton &button) const;

    VelPointer<VelObject> m_control;
    VelPointer<VelObject> m_style;
    std::vector<VelConnection> m_connections;
    Look m_look;
};
