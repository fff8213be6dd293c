#pragma once

#include <string>

#include <velk/object.h>
#include <velk/controls/control.h>
#include <velk/controls/range_model.h>

class VelSkivLocale;
class VelSkivSpinBoxButton;
class VelSkivValidator;

// The spin box template (`SpinBox`): an integer `value` between `from` and `to` (in either order), stepped
// by `stepSize` through its `up` and `down` buttons, shown as `displayText`, the value written in the
// control's `locale`.
//
// A press on a button's indicator steps the value (clamped to the range); the indicator under the pointer is
// the hovered one, and the pressed one while the press stays on it. Up and Down step as the buttons do. An
// editable spin box passes typed text and editing keys to its content item, and takes the value from the
// content item's text on Return or Enter and when active focus leaves it and the content item: a number
// outside the range is clamped, text that is not a number leaves the value and shows it again.
class VEL_EXPORT VelSkivSpinBox : public VelSkivControl
{
    VEL_OBJECT(VelSkivSpinBox)

public:
    explicit VelSkivSpinBox(VelSkivItem *parent = nullptr);
    ~VelSkivSpinBox() override;

    int from() const { return int(m_range.from()); }
    void setFrom(int from);
    int to() const { return int(m_range.to()); }
    void setTo(int to);
    int value() const { return int(m_range.value()); }
    void setValue(int value);
    int stepSize() const { return int(m_range.stepSize()); }
    void setStepSize(int stepSize);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    const std::string &displayText() const { return m_displayText; }
    VelSkivValidator *validator() const { return m_validator.data(); }
    void setValidator(VelSkivValidator *validator);
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);
    // The locale that writes the value and reads typed text; "C" by default. Locales are shared, never owned.
    VelSkivLocale *locale() const { return m_locale; }
    void setLocale(VelSkivLocale *locale);
    VelSkivSpinBoxButton *up() const { return m_up; }
    VelSkivSpinBoxButton *down() const { return m_down; }

    // Steps the value up or down by stepSize, within the range.
    void increase();
    void decrease();

    void classBegin() override;
    void componentComplete() override;

protected:
    void itemChange(Change change, VelSkivItem *other) override;
    void hoverEnterEvent(VelSkivInputEvent *event) override;
    void hoverMoveEvent(VelSkivInputEvent *event) override;
    void hoverLeaveEvent(VelSkivInputEvent *event) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void keyPressEvent(VelSkivKeyEvent *event) override;
    void keyReleaseEvent(VelSkivKeyEvent *event) override;
    void inputMethodEvent(VelSkivInputMethodEvent *event) override;
    void focusOutEvent(VelSkivInputEvent *event) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    friend class VelSkivSpinBoxButton;

    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SPIN_BOX_SIGNALS(X)          \
    X(FromChanged, fromChanged)               \
    X(ToChanged, toChanged)                   \
    X(ValueChanged, valueChanged)             \
    X(StepSizeChanged, stepSizeChanged)       \
    X(EditableChanged, editableChanged)       \
    X(DisplayTextChanged, displayTextChanged) \
    X(ValidatorChanged, validatorChanged)     \
    X(LocaleChanged, localeChanged)           \
    X(InputMethodHintsChanged, inputMethodHintsChanged)
    enum Signal { VEL_SKIV_SPIN_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool replaceIndicator(VelSkivItem *&slot, VelSkivItem *indicator);
    // Notifies what a change of the range model (VelSkivRangeModel::Change bits) did.
    void rangeChanged(unsigned changed);
    void stepBy(int steps);
    void updateDisplayText();
    // Takes the value from the content item's text, then shows the value again.
    void commitText();
    bool forwardsEditing() const;
    // A content item that took active focus itself commits its text when focus leaves the spin box.
    void watchContentFocus();

    bool isOverIndicator(const VelSkivSpinBoxButton *button, VelSkivPoint point) const;
    VelSkivSpinBoxButton *buttonAt(VelSkivPoint point) const;
    void updateHoveredButtons();
    void pointerMovedTo(std::optional<VelSkivPoint> point);
    void pressButtonAt(std::optional<VelSkivPoint> point);

    VelSkivRangeModel m_range;
    std::string m_displayText;
    VelSkivLocale *m_locale;
    VelPointer<VelSkivValidator> m_validator;
    VelConnection m_contentFocusConnection;
    int m_inputMethodHints = 0;
    bool m_editable = false;
    VelSkivSpinBoxButton *m_up;
    VelSkivSpinBoxButton *m_down;
    VelSkivSpinBoxButton *m_pressedButton = nullptr;
    std::optional<VelSkivPoint> m_pointer; // over the spin box, in its coordinates
};
