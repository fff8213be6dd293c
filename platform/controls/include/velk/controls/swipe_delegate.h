#pragma once

#include <velk/controls/item_delegate.h>

class VelSkivSwipe;

// The swipe delegate template (`SwipeDelegate`): a list entry whose content can be swiped aside.
//
// A press then a horizontal drag moves the content item and the background with the pointer: the swipe's
// position is the distance dragged over the delegate's width (added to where it stood), within -1..1. On the
// release the swipe goes to rest through its transition: to the side it is dragged to when past half of the
// width, else back to 0. A drag is no click: its release ends the press as canceled. `pressed` and `down`
// follow the press as in any button. A delegate without a usable width (0, negative, not a number) does not
// swipe.
class VEL_EXPORT VelSkivSwipeDelegate : public VelSkivItemDelegate
{
    VEL_OBJECT(VelSkivSwipeDelegate)

public:
    explicit VelSkivSwipeDelegate(VelSkivItem *parent = nullptr);
    ~VelSkivSwipeDelegate() override;

    VelSkivSwipe *swipe() const { return m_swipe; }

protected:
    void layoutContent() override;
    void itemChange(Change change, VelSkivItem *other) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;

private:
    friend class VelSkivSwipe;
    // Puts the content item and the background where the swipe's position moves them (unless their x is set).
    void placeSwipedParts();
    void endSwipe();

    VelSkivSwipe *m_swipe;
    double m_pressX = 0;
    double m_swipeStart = 0; // the position when the drag began
    bool m_swiping = false;
};
