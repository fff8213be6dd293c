/*
 * Adds scroll bar types to the pair of attachments that the base class holds, whose own accessors
 * are protected and deal in plain scroll controls; no state is added here.
 */
#pragma once

#include <velk/controls/scroll_attached.h>

class VelSkivScrollBar;

// `ScrollBar.vertical` and `ScrollBar.horizontal`: the scroll bars of a flickable (VelSkivScrollAttached).
class VEL_EXPORT VelSkivScrollBarAttached : public VelSkivScrollAttached
{
    VEL_OBJECT(VelSkivScrollBarAttached)

public:
    explicit VelSkivScrollBarAttached(VelObject *attachee = nullptr);
    ~VelSkivScrollBarAttached() override;

    VelSkivScrollBar *vertical() const;
    void setVertical(VelSkivScrollBar *bar);
    VelSkivScrollBar *horizontal() const;
    void setHorizontal(VelSkivScrollBar *bar);

    static VelObject *create(VelObject *attachee);
};
