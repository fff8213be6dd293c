#pragma once

#include <velk/skiv/pointer_handler.h>

// `HoverHandler`: `hovered` holds while the pointer is over its parent item (over it or one of its children).
class VEL_EXPORT VelSkivHoverHandler : public VelSkivPointerHandler
{
    VEL_OBJECT(VelSkivHoverHandler)

public:
    explicit VelSkivHoverHandler(VelObject *parent = nullptr);
    ~VelSkivHoverHandler() override;

    bool isHovered() const { return m_hovered; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_HOVER_HANDLER_SIGNALS(X) X(HoveredChanged, hoveredChanged)
    enum Signal { VEL_SKIV_HOVER_HANDLER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool pointerEvent(VelSkivInputEvent *event) override;
    void parentItemChanged() override;

private:
    void setHovered(bool hovered);

    bool m_hovered = false;
};
