#pragma once

#include <velk/controls/abstract_button.h>

// The push button template (`Button`): an abstract button that can be flat or highlighted, in the theme's
// button font.
class VEL_EXPORT VelSkivButton : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivButton)

public:
    explicit VelSkivButton(VelSkivItem *parent = nullptr);
    ~VelSkivButton() override;

    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_BUTTON_SIGNALS(X) X(FlatChanged, flatChanged) X(HighlightedChanged, highlightedChanged)
    enum Signal { VEL_SKIV_BUTTON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool m_flat = false;
    bool m_highlighted = false;
};
