#pragma once

#include <velk/controls/abstract_button.h>

// The base of the menu item and menu bar item templates: a button that is `triggered` by a click or by
// Return, Enter or Space while it has focus (a checkable one toggles first), and that is `highlighted` while
// hovered unless what holds it decides that.
class VEL_EXPORT VelSkivMenuEntry : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivMenuEntry)

public:
    ~VelSkivMenuEntry() override;

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_MENU_ENTRY_SIGNALS(X)        \
    X(HighlightedChanged, highlightedChanged) \
    X(Triggered, triggered)
    enum Signal { VEL_SKIV_MENU_ENTRY_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivMenuEntry(VelSkivTheme::Scope fontScope, VelSkivItem *parent);

    // Whether hovering sets `highlighted`: false where a menu keeps track of its current entry.
    virtual bool highlightsOnHover() const { return true; }
    // After `triggered` went out.
    virtual void triggerDone() {}

    void clickDone() override;
    void hoverEnterEvent(VelSkivInputEvent *event) override;
    void hoverLeaveEvent(VelSkivInputEvent *event) override;
    void keyPressEvent(VelSkivKeyEvent *event) override;

private:
    bool m_highlighted = false;
};
