#pragma once

#include <velk/object.h>
#include <velk/controls/pane.h>

class VelSkivFlickable;
class VelSkivScrollBar;
class VelSkivScrollBarAttached;

// The scroll view template (`ScrollView`): a pane whose content item is a flickable, which the wheel and a
// drag scroll. What a document declares inside it goes into the flickable's content, and the content size is
// that of the content's single child, as a pane's is; the view's own flickable scrolls over that size. A
// flickable declared as the first child becomes the content item instead, and scrolls as it is set up. A
// content item set later that is no flickable is warned about: the bars then follow nothing.
//
// The scroll bars attached to the view (`ScrollBar.vertical`, `ScrollBar.horizontal`) follow the flickable
// along their orientation, each the other's partner, so that the one in use keeps both active (see
// VelSkivScrollControl::setPartner); where they lie and how long they are is the document's.
class VEL_EXPORT VelSkivScrollView : public VelSkivPane
{
    VEL_OBJECT(VelSkivScrollView)

public:
    explicit VelSkivScrollView(VelSkivItem *parent = nullptr);
    ~VelSkivScrollView() override;

    void componentComplete() override;

protected:
    void addContent(VelObject *object) override;
    VelSkivItem *sizedContent() const override;

private:
    // The content item while it is a flickable, else null.
    VelSkivFlickable *view() const;
    // The view's own flickable takes the content size as the size it scrolls over.
    void passContentSize();
    // Gives each attached bar its orientation and the flickable to follow; a bar no longer attached lets go.
    void tieBars();
    static void contentItemChanged(void *view, void **args);
    static void barsChanged(void *view, void **args);

    VelPointer<VelSkivFlickable> m_ownView;
    VelPointer<VelSkivScrollBarAttached> m_attached;
    VelPointer<VelSkivScrollBar> m_bars[2]; // vertical, horizontal, as last tied
};
