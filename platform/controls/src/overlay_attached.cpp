/*
 * Gives an attachee two components for its dimmer and the overlay of the window it is in. The
 * constructor connects to the attachee's window change when that is a popup or an item and stores
 * the first overlay without a signal; after that, windowChanged looks the overlay up again and
 * signals only a different one. A popup also gets a pointer back to this object, through which it
 * picks modal or modeless when it creates its dimmer.
 */
#include <velk/controls/overlay_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>
#include <velk/skiv/overlay.h>
#include <velk/skiv/window.h>
#include <velk/controls/popup.h>

const VelMetaObject VelSkivOverlayAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivOverlayAttached>("VelSkivOverlayAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_OVERLAY_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("modal", &VelSkivOverlayAttached::modal, &VelSkivOverlayAttached::setModal, "modalChanged")
        .property("modeless", &VelSkivOverlayAttached::modeless, &VelSkivOverlayAttached::setModeless,
                  "modelessChanged")
        .readOnlyProperty("overlay", &VelSkivOverlayAttached::overlay, "overlayChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivOverlayAttached, VelObject)

namespace {

// A popup's window is that of its parent item; without one, that of where it is declared (a drawer's document
// takes the overlay for its parent item before it has any).
VelSkivWindow *windowOfAttachee(VelObject *attachee)
{
    // Once a popup has a parent item, that item's window is the answer even when it is null, and
    // the place of declaration is no longer asked.
    if (auto *popup = velobject_cast<VelSkivPopup>(attachee))
        if (popup->parentItem())
            return popup->window();
    return VelSkivWindow::windowOf(attachee);
}

} // namespace

VelSkivOverlayAttached::VelSkivOverlayAttached(VelObject *attachee) : VelObject(attachee), m_attachee(attachee)
{
    if (auto *popup = velobject_cast<VelSkivPopup>(attachee)) {
        // VelSkivPopup::createDimmer reaches the components through this pointer; while it is null
        // the popup shows no dimmer.
        popup->m_overlayAttached = this;
        static const int signal = VelSkivPopup::staticMetaObject.indexOfSignal("windowChanged");
        VelObject::connect(popup, signal, &VelSkivOverlayAttached::windowChanged, this);
    } else if (auto *item = velobject_cast<VelSkivItem>(attachee)) {
        static const int signal = VelSkivItem::staticMetaObject.indexOfSignal("windowChanged");
        VelObject::connect(item, signal, &VelSkivOverlayAttached::windowChanged, this);
    }
    VelSkivWindow *window = windowOfAttachee(attachee);
    m_overlay = window ? window->overlay() : nullptr;
}

VelSkivOverlayAttached::~VelSkivOverlayAttached() = default;

VelObject *VelSkivOverlayAttached::attachedFactory(VelObject *attachee) { return new VelSkivOverlayAttached(attachee); }

VelMorlComponent *VelSkivOverlayAttached::modal() const { return m_modal.data(); }

void VelSkivOverlayAttached::setModal(VelMorlComponent *component)
{
    if (m_modal.data() == component)
        return;
    // A component set while a popup is shown counts from the next opening, since the dimmer is
    // created as the popup shows.
    m_modal = component;
    velEmit(this, ModalChanged);
}

VelMorlComponent *VelSkivOverlayAttached::modeless() const { return m_modeless.data(); }

void VelSkivOverlayAttached::setModeless(VelMorlComponent *component)
{
    if (m_modeless.data() == component)
        return;
    m_modeless = component;
    velEmit(this, ModelessChanged);
}

VelSkivOverlay *VelSkivOverlayAttached::overlay() const { return m_overlay.data(); }

void VelSkivOverlayAttached::windowChanged(void *attached, void **)
{
    auto *self = static_cast<VelSkivOverlayAttached *>(attached);
    VelSkivWindow *window = windowOfAttachee(self->m_attachee);
    VelSkivOverlay *overlay = window ? window->overlay() : nullptr;
    // A popup reports a window change for each new parent item, also within one window; the
    // overlay is then the same and nothing is emitted.
    if (overlay == self->m_overlay.data())
        return;
    self->m_overlay = overlay;
    velEmit(self, OverlayChanged);
}
