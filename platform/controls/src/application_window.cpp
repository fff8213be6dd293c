#include <velk/controls/application_window.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/control.h>

const VelMetaObject VelSkivApplicationWindow::staticMetaObject =
    VelMetaObjectBuilder<VelSkivApplicationWindow>("VelSkivApplicationWindow", &VelSkivWindow::staticMetaObject)
        .signals({VEL_SKIV_APPLICATION_WINDOW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("activeFocusControl", &VelSkivApplicationWindow::activeFocusControl,
                          "activeFocusControlChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivApplicationWindow, VelSkivWindow)

VelSkivApplicationWindow::VelSkivApplicationWindow(VelObject *parent) : VelSkivWindow(parent)
{
    static const int activeFocusItemChanged = VelSkivWindow::staticMetaObject.indexOfSignal("activeFocusItemChanged");
    const auto update = [](void *window, void **) {
        static_cast<VelSkivApplicationWindow *>(window)->updateActiveFocusControl();
    };
    VelObject::connect(this, activeFocusItemChanged, update, this);
}

VelSkivApplicationWindow::~VelSkivApplicationWindow() = default;

// The chain from the focus item up to its control changes only with the focus item: an item gives up the
// focus it holds, or holds below it, when it changes parent or goes.
void VelSkivApplicationWindow::updateActiveFocusControl()
{
    VelSkivItem *item = activeFocusItem();
    while (item && !velobject_cast<VelSkivControl>(item))
        item = item->parentItem();
    auto *control = static_cast<VelSkivControl *>(item);
    if (control == m_activeFocusControl.data())
        return;
    m_activeFocusControl = control;
    velEmit(this, ActiveFocusControlChanged);
}
