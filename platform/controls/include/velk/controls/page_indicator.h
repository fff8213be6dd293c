#pragma once

#include <velk/object.h>
#include <velk/controls/control.h>

class VelMorlComponent;

// The page indicator template (`PageIndicator`): `count` pages, the `currentIndex` one current; the style
// draws one item per page from `delegate`, and its content item holds them in page order.
//
// Each object made from the delegate sees the name `pressed`, false until a press on the indicator lands on
// it. Only an interactive indicator takes presses: the delegate under the pointer is the pressed one, the
// press following the pointer from delegate to delegate (none while it is off every one), and a release over
// a delegate makes that page current; turning `interactive` off lets go of the pressed delegate. A negative
// count is refused with a warning; the count stays.
class VEL_EXPORT VelSkivPageIndicator : public VelSkivControl
{
    VEL_OBJECT(VelSkivPageIndicator)

public:
    explicit VelSkivPageIndicator(VelSkivItem *parent = nullptr);
    ~VelSkivPageIndicator() override;

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    VelMorlComponent *delegate() const;
    void setDelegate(VelMorlComponent *delegate);

    // The delegate item of the content item at point (in the indicator's coordinates), or null.
    VelSkivItem *delegateAt(VelSkivPoint point) const;
    // The delegate item's page: its place among the content item's delegate items; -1 for another item.
    int pageOf(const VelSkivItem *item) const;

protected:
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PAGE_INDICATOR_SIGNALS(X)      \
    X(CountChanged, countChanged)               \
    X(CurrentIndexChanged, currentIndexChanged) \
    X(InteractiveChanged, interactiveChanged)   \
    X(DelegateChanged, delegateChanged)
    enum Signal { VEL_SKIV_PAGE_INDICATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    static bool isDelegateItem(const VelSkivItem *item);
    // Moves the press onto item (null: onto none), turning the `pressed` of the two delegates.
    void pressDelegate(VelSkivItem *item);

    int m_count = 0;
    int m_currentIndex = 0;
    bool m_interactive = false;
    VelPointer<VelMorlComponent> m_delegate;
    VelPointer<VelSkivItem> m_pressedDelegate;
};
