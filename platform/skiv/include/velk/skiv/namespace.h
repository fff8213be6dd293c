#pragma once

#include <velk/global.h>
#include <velk/object.h>

// The toolkit's enumerations as documents name them: `Velk.AlignLeft`, `Velk.Horizontal`, `Velk.LeftEdge`, ...
// The type is registered as `Velk` in the module VelkSkiv and cannot be created; native code uses the same
// values through the enumerations below.
class VEL_EXPORT VelSkivNamespace : public VelObject
{
    VEL_OBJECT(VelSkivNamespace)

public:
    enum Alignment : int {
        AlignLeft = 0x1,
        AlignRight = 0x2,
        AlignHCenter = 0x4,
        AlignJustify = 0x8,
        AlignAbsolute = 0x10,
        AlignHorizontal_Mask = AlignLeft | AlignRight | AlignHCenter | AlignJustify | AlignAbsolute,
        AlignTop = 0x20,
        AlignBottom = 0x40,
        AlignVCenter = 0x80,
        AlignBaseline = 0x100,
        AlignVertical_Mask = AlignTop | AlignBottom | AlignVCenter | AlignBaseline,
        AlignCenter = AlignVCenter | AlignHCenter,
    };
    enum Orientation : int { Horizontal = 0x1, Vertical = 0x2 };
    enum Edge : int { TopEdge = 0x1, LeftEdge = 0x2, RightEdge = 0x4, BottomEdge = 0x8 };
    enum LayoutDirection : int { LeftToRight = 0, RightToLeft = 1 };
    enum FocusPolicy : int { NoFocus = 0, TabFocus = 0x1, ClickFocus = 0x2, StrongFocus = 0xb, WheelFocus = 0xf };
    enum FocusReason : int {
        MouseFocusReason,
        TabFocusReason,
        BacktabFocusReason,
        ActiveWindowFocusReason,
        PopupFocusReason,
        ShortcutFocusReason,
        MenuBarFocusReason,
        OtherFocusReason,
        NoFocusReason,
    };
    enum TextElideMode : int { ElideLeft, ElideRight, ElideMiddle, ElideNone };
    enum MouseButton : int { NoButton = 0, LeftButton = 0x1, RightButton = 0x2, MiddleButton = 0x4 };
    // Keys: a printable character is its Unicode code point (a letter's upper-case one); the keys that type
    // nothing lie above every code point.
    enum Key : int {
        Key_Space = 0x20,
        Key_Escape = 0x200000,
        Key_Tab,
        Key_Backtab,
        Key_Backspace,
        Key_Return,
        Key_Enter,
        Key_Delete,
        Key_Home,
        Key_End,
        Key_Left,
        Key_Up,
        Key_Right,
        Key_Down,
        Key_PageUp,
        Key_PageDown,
    };

    // The horizontal part of an alignment with left and right swapped, as a mirrored layout reads it.
    static int mirroredHorizontalAlignment(int alignment);
};
