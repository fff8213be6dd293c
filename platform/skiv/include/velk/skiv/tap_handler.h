#pragma once

#include <velk/skiv/pointer_handler.h>

// `TapHandler`: takes a press on its parent item; `pressed` holds while the press lasts, and a release over
// the item is a tap (`tapped`). A press that ends without a release (the item went away, say) is no tap.
class VEL_EXPORT VelSkivTapHandler : public VelSkivPointerHandler
{
    VEL_OBJECT(VelSkivTapHandler)

public:
    explicit VelSkivTapHandler(VelObject *parent = nullptr);
    ~VelSkivTapHandler() override;

    bool isPressed() const { return m_pressed; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TAP_HANDLER_SIGNALS(X) \
    X(PressedChanged, pressedChanged)   \
    X(Tapped, tapped)
    enum Signal { VEL_SKIV_TAP_HANDLER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool pointerEvent(VelSkivInputEvent *event) override;
    void parentItemChanged() override;

private:
    void setPressed(bool pressed);

    bool m_pressed = false;
};
