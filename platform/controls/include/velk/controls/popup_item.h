#pragma once

#include <velk/controls/pane.h>

class VelSkivPopup;

// The item that shows a popup (VelSkivPopup is no item): a pane holding the popup's content, background and
// paddings, which the popup places in its window's overlay while it is open. Attached properties pass from it
// to the popup, not to the overlay it lies in.
class VEL_EXPORT VelSkivPopupItem : public VelSkivPane
{
    VEL_OBJECT(VelSkivPopupItem)

public:
    explicit VelSkivPopupItem(VelSkivPopup *popup);
    ~VelSkivPopupItem() override;

    VelSkivPopup *popup() const { return m_popup; }
    // Places the content item as a pane does, for a popup that places further parts around it.
    void layoutPaneContent() { VelSkivPane::layoutContent(); }

protected:
    // The popup places the parts (a dialog its header and footer too).
    void layoutContent() override;
    void geometryChange(unsigned changed) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;

private:
    VelSkivPopup *m_popup;
};
