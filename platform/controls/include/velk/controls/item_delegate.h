#pragma once

#include <velk/controls/abstract_button.h>

// The item delegate template (`ItemDelegate`): an abstract button that stands for one entry of a list or a
// menu. The view or the application marks its current entry `highlighted`; the delegate itself never changes
// it. In the theme's item view font.
class VEL_EXPORT VelSkivItemDelegate : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivItemDelegate)

public:
    explicit VelSkivItemDelegate(VelSkivItem *parent = nullptr);
    ~VelSkivItemDelegate() override;

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ITEM_DELEGATE_SIGNALS(X) X(HighlightedChanged, highlightedChanged)
    enum Signal { VEL_SKIV_ITEM_DELEGATE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool m_highlighted = false;
};
