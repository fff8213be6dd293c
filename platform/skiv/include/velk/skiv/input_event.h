#pragma once

#include <string>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/point.h>

// Pointer and focus input as items receive it through VelObject::event(). Pointer events are accepted by
// default; a handler that does not take one ignores it, and a press then goes on to the parent item.
// Positions are in the receiving item's coordinates (scenePosition() in the scene's).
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
        HoverMove, // the pointer moved over the item, no press held
        Wheel,
        KeyPress,
        KeyRelease,
        InputMethod, // committed text or composition text for the item with active focus
    };

    VelSkivInputEvent(Kind kind, bool inside, int focusReason = VelSkivNamespace::NoFocusReason)
        : VelEvent(VelEvent::Type(kind)), m_inside(inside), m_focusReason(focusReason)
    {}
    VelSkivInputEvent(Kind kind, bool inside, VelSkivPoint position, VelSkivPoint scenePosition)
        : VelEvent(VelEvent::Type(kind)), m_inside(inside), m_position(position), m_scenePosition(scenePosition)
    {}
    ~VelSkivInputEvent() override;

    Kind kind() const { return Kind(type()); }
    // Whether the pointer is over the receiving item (press, move, release).
    bool isInside() const { return m_inside; }
    int focusReason() const { return m_focusReason; }
    VelSkivPoint position() const { return m_position; }
    VelSkivPoint scenePosition() const { return m_scenePosition; }
    // Moves the event into another item's coordinates as it goes on to that item.
    void setPosition(VelSkivPoint position) { m_position = position; }

private:
    bool m_inside;
    int m_focusReason = VelSkivNamespace::NoFocusReason;
    VelSkivPoint m_position;
    VelSkivPoint m_scenePosition;
};

// The wheel turned over the item: angleDelta in eighths of a degree, 120 a notch (x across, y along).
class VEL_EXPORT VelSkivWheelEvent : public VelSkivInputEvent
{
public:
    VelSkivWheelEvent(VelSkivPoint angleDelta, VelSkivPoint position, VelSkivPoint scenePosition)
        : VelSkivInputEvent(Wheel, true, position, scenePosition), m_angleDelta(angleDelta)
    {}
    ~VelSkivWheelEvent() override;

    VelSkivPoint angleDelta() const { return m_angleDelta; }

private:
    VelSkivPoint m_angleDelta;
};

// A key pressed or released for the item with active focus; not taken (ignored), it goes on to the parent.
// key() is a VelSkivNamespace::Key; text() the character it types, empty for keys that type none.
class VEL_EXPORT VelSkivKeyEvent : public VelSkivInputEvent
{
public:
    VelSkivKeyEvent(Kind kind, int key, std::string text)
        : VelSkivInputEvent(kind, false), m_key(key), m_text(std::move(text))
    {}
    ~VelSkivKeyEvent() override;

    int key() const { return m_key; }
    const std::string &text() const { return m_text; }

private:
    int m_key;
    std::string m_text;
};

// Text from an input method for the item with active focus: text committed, or the composition text shown
// while it is being composed (empty: the composition ended).
class VEL_EXPORT VelSkivInputMethodEvent : public VelSkivInputEvent
{
public:
    VelSkivInputMethodEvent(std::string commitString, std::string preeditString)
        : VelSkivInputEvent(InputMethod, false), m_commitString(std::move(commitString)),
          m_preeditString(std::move(preeditString))
    {}
    ~VelSkivInputMethodEvent() override;

    const std::string &commitString() const { return m_commitString; }
    const std::string &preeditString() const { return m_preeditString; }

private:
    std::string m_commitString;
    std::string m_preeditString;
};
