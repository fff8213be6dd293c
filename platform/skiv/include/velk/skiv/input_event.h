#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/namespace.h>

// Pointer and focus input as items receive it through VelObject::event(). Pointer events are accepted by
// default; a handler that does not take one ignores it, and a press then goes on to the parent item.
class VEL_EXPORT VelSkivInputEvent : public VelEvent
{
public:
    enum Kind : int {
        HoverEnter = VelEvent::User + 100,
        HoverLeave,
        MousePress,
        MouseMove, // the pointer moved while the item holds the press
        MouseRelease,
        MouseUngrab, // the press ended without a release (the item was disabled or hidden, say)
        FocusIn,
        FocusOut,
    };

    VelSkivInputEvent(Kind kind, bool inside, int focusReason = VelSkivNamespace::NoFocusReason)
        : VelEvent(VelEvent::Type(kind)), m_inside(inside), m_focusReason(focusReason)
    {}
    ~VelSkivInputEvent() override;

    Kind kind() const { return Kind(type()); }
    // Whether the pointer is over the receiving item (press, move, release).
    bool isInside() const { return m_inside; }
    int focusReason() const { return m_focusReason; }

private:
    bool m_inside;
    int m_focusReason;
};
