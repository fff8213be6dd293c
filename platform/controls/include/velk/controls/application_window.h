#pragma once

#include <velk/object.h>
#include <velk/skiv/window.h>

class VelSkivControl;

// The application window template (`ApplicationWindow`): a window that knows which control has active focus,
// so that the style can draw one focus frame for the whole window. `activeFocusControl` is the nearest
// control at or above the window's active focus item (an item inside a button gives the button), null while
// no item has active focus or none of its ancestors is a control.
class VEL_EXPORT VelSkivApplicationWindow : public VelSkivWindow
{
    VEL_OBJECT(VelSkivApplicationWindow)

public:
    explicit VelSkivApplicationWindow(VelObject *parent = nullptr);
    ~VelSkivApplicationWindow() override;

    VelSkivControl *activeFocusControl() const { return m_activeFocusControl.data(); }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_APPLICATION_WINDOW_SIGNALS(X) X(ActiveFocusControlChanged, activeFocusControlChanged)
    enum Signal { VEL_SKIV_APPLICATION_WINDOW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void updateActiveFocusControl();

    VelPointer<VelSkivControl> m_activeFocusControl;
};
