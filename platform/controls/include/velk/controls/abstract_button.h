#pragma once

#include <string>

#include <velk/controls/control.h>

class VelSkivCheckStateModel;
class VelSkivIcon;

// The base of the button templates (`AbstractButton`): text and icon, how they are displayed, and pressing.
//
// A press on the button makes it `pressed` (emitting `pressed`); moving the pointer out and in again while
// it holds the press follows along; the release emits `released` and, over the button, clicks it: a
// checkable button toggles (`toggled`), then `clicked` is emitted. A press that ends otherwise (the button
// is disabled or hidden, or released after the pointer left it) emits `canceled`. `down` follows `pressed`
// unless set. A checked autoExclusive button unchecks the autoExclusive buttons beside it, and a click does
// not uncheck it. Buttons take focus from the keyboard and from presses (StrongFocus).
class VEL_EXPORT VelSkivAbstractButton : public VelSkivControl
{
    VEL_OBJECT(VelSkivAbstractButton)

public:
    enum Display : int { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon };

    explicit VelSkivAbstractButton(VelSkivItem *parent = nullptr);
    ~VelSkivAbstractButton() override;

    const std::string &text() const { return m_text; }
    void setText(const std::string &text);
    VelSkivIcon *icon() const { return m_icon; }
    Display display() const { return m_display; }
    void setDisplay(Display display);

    bool isDown() const { return m_down.value_or(m_pressed); }
    void setDown(bool down);
    void resetDown();
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    bool autoExclusive() const { return m_autoExclusive; }
    void setAutoExclusive(bool autoExclusive);
    // The check state of a button that can be partially checked; null for the others, whose state is `checked`.
    virtual const VelSkivCheckStateModel *checkStateModel() const { return nullptr; }

    // The indicator item (check boxes and the like) and its implicit size.
    VelSkivItem *indicator() const { return m_indicator; }
    void setIndicator(VelSkivItem *indicator);
    double implicitIndicatorWidth() const;
    double implicitIndicatorHeight() const;

    void toggle();
    // A click as by the pointer: pressed, released, toggled when checkable, clicked.
    void click();

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ABSTRACT_BUTTON_SIGNALS(X)                           \
    X(TextChanged, textChanged)                                       \
    X(DisplayChanged, displayChanged)                                 \
    X(DownChanged, downChanged)                                       \
    X(PressedChanged, pressedChanged)                                 \
    X(CheckedChanged, checkedChanged)                                 \
    X(CheckableChanged, checkableChanged)                             \
    X(AutoExclusiveChanged, autoExclusiveChanged)                     \
    X(IndicatorChanged, indicatorChanged)                             \
    X(ImplicitIndicatorWidthChanged, implicitIndicatorWidthChanged)   \
    X(ImplicitIndicatorHeightChanged, implicitIndicatorHeightChanged) \
    X(Pressed, pressed)                                               \
    X(Released, released)                                             \
    X(Canceled, canceled)                                             \
    X(Clicked, clicked)                                               \
    X(Toggled, toggled)
    enum Signal { VEL_SKIV_ABSTRACT_BUTTON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivAbstractButton(VelSkivTheme::Scope fontScope, VelSkivItem *parent);

    // What a click does to the check state: toggle when checkable (unless it would uncheck an exclusive
    // button).
    virtual void nextCheckState();
    // After `pressed` changed and its notifications went out, so that what binds to it is up to date.
    virtual void pressedChange() {}
    // Called when `checked` has changed, before the change is notified: for a check state that goes with it.
    virtual void checkedSet() {}
    // After a click and its `clicked` went out.
    virtual void clickDone() {}

    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void changePressed(bool pressed);
    void uncheckSiblings();
    void updateIndicatorSize();

    std::string m_text;
    VelSkivIcon *m_icon;
    Display m_display = TextBesideIcon;
    std::optional<bool> m_down;
    bool m_pressed = false;
    bool m_checked = false;
    bool m_checkable = false;
    bool m_autoExclusive = false;
    VelSkivItem *m_indicator = nullptr;
    double m_indicatorSize[2] = {0, 0};
};
