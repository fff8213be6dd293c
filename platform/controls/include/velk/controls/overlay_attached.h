#pragma once

#include <velk/object.h>

class VelMorlComponent;
class VelSkivOverlay;

// The attached `Overlay` of the templates: on a popup, the components of its dimmers (`modal` for a modal
// popup, `modeless` for one that dims without being modal), instantiated by the popup while it is open; on a
// popup or an item, `overlay`, the overlay of its window (null outside a window), following it between windows.
class VEL_EXPORT VelSkivOverlayAttached : public VelObject
{
    VEL_OBJECT(VelSkivOverlayAttached)

public:
    explicit VelSkivOverlayAttached(VelObject *attachee);
    ~VelSkivOverlayAttached() override;

    static VelObject *attachedFactory(VelObject *attachee);

    VelMorlComponent *modal() const;
    void setModal(VelMorlComponent *component);
    VelMorlComponent *modeless() const;
    void setModeless(VelMorlComponent *component);
    VelSkivOverlay *overlay() const;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_OVERLAY_ATTACHED_SIGNALS(X) \
    X(ModalChanged, modalChanged)            \
    X(ModelessChanged, modelessChanged)      \
    X(OverlayChanged, overlayChanged)
    enum Signal { VEL_SKIV_OVERLAY_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    static void windowChanged(void *attached, void **args);

    VelObject *m_attachee;
    VelPointer<VelMorlComponent> m_modal;
    VelPointer<VelMorlComponent> m_modeless;
    VelPointer<VelSkivOverlay> m_overlay;
};
