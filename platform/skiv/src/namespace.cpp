/*
 * Publishes a set of enumerations through the meta-object system, pairing each enumerator with its
 * name as text, and offers a helper that swaps left and right in an alignment value. The two parts
 * meet in the alignment flags: the helper works on the same bits that the table publishes. Nothing
 * here holds state that changes.
 */
#include <velk/skiv/namespace.h>

#include <velk/metaobject_builder.h>

// The pairs are written out by hand, so a new enumerator needs its own entry here as well.
// Alignment and MouseButton pass a final true that the other enumerations leave out; alignment
// values are combined as bits, as mirroredHorizontalAlignment() shows.
const VelMetaObject VelSkivNamespace::staticMetaObject =
    VelMetaObjectBuilder<VelSkivNamespace>("VelSkivNamespace", &VelObject::staticMetaObject)
        .enumeration("Alignment",
                     {{"AlignLeft", AlignLeft},
                      {"AlignRight", AlignRight},
                      {"AlignHCenter", AlignHCenter},
                      {"AlignJustify", AlignJustify},
                      {"AlignAbsolute", AlignAbsolute},
                      {"AlignTop", AlignTop},
                      {"AlignBottom", AlignBottom},
                      {"AlignVCenter", AlignVCenter},
                      {"AlignBaseline", AlignBaseline},
                      {"AlignCenter", AlignCenter}},
                     true)
        .enumeration("Orientation", {{"Horizontal", Horizontal}, {"Vertical", Vertical}})
        .enumeration(
            "Edge",
            {{"TopEdge", TopEdge}, {"LeftEdge", LeftEdge}, {"RightEdge", RightEdge}, {"BottomEdge", BottomEdge}})
        .enumeration("LayoutDirection", {{"LeftToRight", LeftToRight}, {"RightToLeft", RightToLeft}})
        .enumeration("FocusPolicy", {{"NoFocus", NoFocus},
                                     {"TabFocus", TabFocus},
                                     {"ClickFocus", ClickFocus},
                                     {"StrongFocus", StrongFocus},
                                     {"WheelFocus", WheelFocus}})
        .enumeration("FocusReason", {{"MouseFocusReason", MouseFocusReason},
                                     {"TabFocusReason", TabFocusReason},
                                     {"BacktabFocusReason", BacktabFocusReason},
                                     {"ActiveWindowFocusReason", ActiveWindowFocusReason},
                                     {"PopupFocusReason", PopupFocusReason},
                                     {"ShortcutFocusReason", ShortcutFocusReason},
                                     {"MenuBarFocusReason", MenuBarFocusReason},
                                     {"OtherFocusReason", OtherFocusReason},
                                     {"NoFocusReason", NoFocusReason}})
        .enumeration("TextElideMode", {{"ElideLeft", ElideLeft},
                                       {"ElideRight", ElideRight},
                                       {"ElideMiddle", ElideMiddle},
                                       {"ElideNone", ElideNone}})
        .enumeration("MouseButton",
                     {{"NoButton", NoButton},
                      {"LeftButton", LeftButton},
                      {"RightButton", RightButton},
                      {"MiddleButton", MiddleButton}},
                     true)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivNamespace, VelObject)

int VelSkivNamespace::mirroredHorizontalAlignment(int alignment)
{
    // The mask leaves vertical flags out of the decision; they are carried over from the full
    // value below.
    const int horizontal = alignment & AlignHorizontal_Mask;
    // AlignLeft | AlignTop becomes AlignRight | AlignTop. With both sides set, this test wins and
    // just AlignRight remains.
    if (horizontal & AlignLeft)
        return (alignment & ~AlignLeft) | AlignRight;
    if (horizontal & AlignRight)
        return (alignment & ~AlignRight) | AlignLeft;
    // Centred or justified text, and a value without a horizontal flag, read the same in both
    // directions.
    return alignment;
}
