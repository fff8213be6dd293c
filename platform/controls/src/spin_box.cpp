/*
 * Keeps an integer within a range and lets keys, two buttons and typed text change it. These ways
 * all lead to setValue, and the range model answers with a mask of changes, which rangeChanged
 * turns into signals and a new display text. Typed text is read from the content item on Return,
 * Enter or loss of focus, then replaced by the display text. For the pointer, the last hover point
 * and the button a press began on are stored, and the buttons' hovered and pressed states are
 * worked out from them.
 */
#include <velk/controls/spin_box.h>

#include <optional>
#include <utility>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/locale.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/validator.h>
#include <velk/controls/spin_box_button.h>

#include "editor_forwarding.h"

const VelMetaObject VelSkivSpinBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSpinBox>("VelSkivSpinBox", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_SPIN_BOX_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivSpinBox::from, &VelSkivSpinBox::setFrom, "fromChanged")
        .property("to", &VelSkivSpinBox::to, &VelSkivSpinBox::setTo, "toChanged")
        .property("value", &VelSkivSpinBox::value, &VelSkivSpinBox::setValue, "valueChanged")
        .property("stepSize", &VelSkivSpinBox::stepSize, &VelSkivSpinBox::setStepSize, "stepSizeChanged")
        .property("editable", &VelSkivSpinBox::isEditable, &VelSkivSpinBox::setEditable, "editableChanged")
        .readOnlyProperty("displayText", &VelSkivSpinBox::displayText, "displayTextChanged")
        .property("validator", &VelSkivSpinBox::validator, &VelSkivSpinBox::setValidator, "validatorChanged")
        .property("locale", &VelSkivSpinBox::locale, &VelSkivSpinBox::setLocale, "localeChanged")
        .property("inputMethodHints", &VelSkivSpinBox::inputMethodHints, &VelSkivSpinBox::setInputMethodHints,
                  "inputMethodHintsChanged")
        .readOnlyProperty("up", &VelSkivSpinBox::up, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("down", &VelSkivSpinBox::down, nullptr, VelMetaProperty::Constant)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSpinBox, VelSkivControl)

VelSkivSpinBox::VelSkivSpinBox(VelSkivItem *parent)
    : VelSkivControl(parent), m_range(this, 0, 99, 0), m_locale(VelSkivLocale::fromName({})),
      m_up(new VelSkivSpinBoxButton(this)), m_down(new VelSkivSpinBoxButton(this))
{
    // The returned changes can be dropped, since nothing is connected yet that could hear a
    // signal.
    m_range.setStepSize(1);
    setFocusPolicy(VelSkivNamespace::WheelFocus);
    // The range starts at its value without reporting a change, so the first text has to be
    // written here.
    updateDisplayText();
    // The content item can be set, replaced or cleared later, and each time the focus connection
    // has to move to the new one.
    VelObject::connect(this, "contentItemChanged", this, [this](void **) { watchContentFocus(); });
}

VelSkivSpinBox::~VelSkivSpinBox()
{
    // The connection and the listeners lead back to this object. Neither the content item nor the
    // indicators are deleted here, so they could still report after it is gone.
    VelObject::disconnect(m_contentFocusConnection);
    for (VelSkivSpinBoxButton *button : {m_up, m_down})
        if (button->m_indicator)
            button->m_indicator->removeChangeListener(this);
}

// --- value ---

void VelSkivSpinBox::setFrom(int from) { rangeChanged(m_range.setFrom(from)); }

void VelSkivSpinBox::setTo(int to) { rangeChanged(m_range.setTo(to)); }

void VelSkivSpinBox::setValue(int value) { rangeChanged(m_range.setValue(value)); }

void VelSkivSpinBox::setStepSize(int stepSize) { rangeChanged(m_range.setStepSize(stepSize)); }

// One mask can hold several changes, so the bits are tested one by one, and the range already
// holds all the new values when the first signal goes out. The text comes last: a listener to
// valueChanged that reads displayText still finds the text of the earlier value.
void VelSkivSpinBox::rangeChanged(unsigned changed)
{
    if (changed & VelSkivRangeModel::From)
        velEmit(this, FromChanged);
    if (changed & VelSkivRangeModel::To)
        velEmit(this, ToChanged);
    if (changed & VelSkivRangeModel::StepSize)
        velEmit(this, StepSizeChanged);
    if (changed & VelSkivRangeModel::Value) {
        velEmit(this, ValueChanged);
        updateDisplayText();
    }
}

// A negative count steps down. With a range of 0 to 99, a step size of 5 and a value of 98, one
// step up gives 103, which is bounded to 99.
void VelSkivSpinBox::stepBy(int steps)
{
    // In double, so that a step past the end of int cannot wrap round before the range clamps it.
    setValue(int(m_range.bounded(m_range.value() + double(steps) * m_range.stepSize())));
}

void VelSkivSpinBox::increase() { stepBy(1); }

void VelSkivSpinBox::decrease() { stepBy(-1); }

void VelSkivSpinBox::classBegin()
{
    VelSkivControl::classBegin();
    // Pairs with finishCreation in componentComplete, whose mask goes through rangeChanged like
    // that of any setter, so what changes at the end of creation is announced as well.
    m_range.beginCreation();
}

void VelSkivSpinBox::componentComplete()
{
    VelSkivControl::componentComplete();
    rangeChanged(m_range.finishCreation());
}

void VelSkivSpinBox::updateDisplayText()
{
    // The text depends on both the value and the locale, so a change of either has to come through
    // here.
    velUpdateProperty(this, DisplayTextChanged, m_displayText, m_locale->toString(value()));
}

void VelSkivSpinBox::setLocale(VelSkivLocale *locale)
{
    // No locale is the default one, so that the value can always be written.
    if (!locale)
        locale = VelSkivLocale::fromName({});
    if (velUpdateProperty(this, LocaleChanged, m_locale, locale))
        updateDisplayText();
}

void VelSkivSpinBox::setEditable(bool editable) { velUpdateProperty(this, EditableChanged, m_editable, editable); }

void VelSkivSpinBox::setValidator(VelSkivValidator *validator)
{
    if (validator == m_validator.data())
        return;
    m_validator = validator;
    velEmit(this, ValidatorChanged);
}

void VelSkivSpinBox::setInputMethodHints(int hints)
{
    velUpdateProperty(this, InputMethodHintsChanged, m_inputMethodHints, hints);
}

// --- editing ---

bool VelSkivSpinBox::forwardsEditing() const { return m_editable && contentItem(); }

// Takes the editor's text as the value. With a range of 0 to 99, typing 250 sets 99 and the editor
// then shows 99; text that the locale cannot read as an integer leaves the value alone and is
// overwritten with the current one. Without a content item, or when not editable, nothing happens.
void VelSkivSpinBox::commitText()
{
    VelSkivItem *content = contentItem();
    if (!m_editable || !content)
        return;
    const std::string text = content->property("text").toString();
    // The number is bounded before it is cast to int, so one that fits long long but not int is
    // clamped and not cut off.
    if (const std::optional<long long> typed = m_locale->toInteger(text))
        setValue(int(m_range.bounded(double(*typed))));
    // The typed text gives way to the value's own, also when the value stayed.
    content->setProperty("text", VelVariant(m_displayText));
}

void VelSkivSpinBox::watchContentFocus()
{
    // The old connection goes first, so that a content item no longer in use cannot commit its
    // text. The field is then emptied, because there may be no new content item to fill it.
    VelObject::disconnect(m_contentFocusConnection);
    m_contentFocusConnection = {};
    if (VelSkivItem *content = contentItem())
        m_contentFocusConnection = VelObject::connect(content, "activeFocusChanged", this, [this](void **) {
            // The content item is asked for again when the signal comes, not captured. Focus that
            // passes from the editor to the spin box itself does not commit; the text is taken
            // once neither of them has it.
            const VelSkivItem *content = contentItem();
            if (content && !content->hasActiveFocus() && !hasActiveFocus())
                commitText();
        });
}

void VelSkivSpinBox::keyPressEvent(VelSkivKeyEvent *event)
{
    // Up and Down step the value here and do not reach the editor, even while text is being typed.
    switch (event->key()) {
    case VelSkivNamespace::Key_Up: increase(); break;
    case VelSkivNamespace::Key_Down: decrease(); break;
    case VelSkivNamespace::Key_Return:
    case VelSkivNamespace::Key_Enter:
        // Without text to take, Return is left to the items above (a dialog's default button, say).
        if (!forwardsEditing()) {
            event->ignore();
            return;
        }
        commitText();
        break;
    // Returns instead of breaking, so that the accept() below does not override what the
    // forwarding made of the event.
    default: velSkivForwardToEditor(m_editable, contentItem(), event); return;
    }
    event->accept();
}

void VelSkivSpinBox::keyReleaseEvent(VelSkivKeyEvent *event)
{
    velSkivForwardToEditor(m_editable, contentItem(), event);
}

void VelSkivSpinBox::inputMethodEvent(VelSkivInputMethodEvent *event)
{
    velSkivForwardToEditor(m_editable, contentItem(), event);
}

void VelSkivSpinBox::focusOutEvent(VelSkivInputEvent *event)
{
    VelSkivControl::focusOutEvent(event);
    // Covers focus that leaves the spin box itself; the connection made in watchContentFocus
    // covers the editor.
    commitText();
}

// --- pointer ---

bool VelSkivSpinBox::isOverIndicator(const VelSkivSpinBoxButton *button, VelSkivPoint point) const
{
    // The point is in the spin box's coordinates and has to be mapped into the indicator's before
    // contains() can judge it. A button without an indicator, or with a hidden one, is never hit.
    const VelSkivItem *indicator = button->m_indicator;
    return indicator && indicator->isVisible() && indicator->contains(indicator->mapFromItem(this, point));
}

VelSkivSpinBoxButton *VelSkivSpinBox::buttonAt(VelSkivPoint point) const
{
    // Up is tested first, so it wins where the two indicators overlap.
    for (VelSkivSpinBoxButton *button : {m_up, m_down})
        if (isOverIndicator(button, point))
            return button;
    return nullptr;
}

// Works from the stored point and not from an event, so that it can also run when an indicator,
// the visibility or the enabled state changes under a pointer that rests.
void VelSkivSpinBox::updateHoveredButtons()
{
    for (VelSkivSpinBoxButton *button : {m_up, m_down})
        button->setHovered(isHovered() && m_pointer && isOverIndicator(button, *m_pointer));
}

void VelSkivSpinBox::pointerMovedTo(std::optional<VelSkivPoint> point)
{
    m_pointer = point;
    updateHoveredButtons();
}

void VelSkivSpinBox::hoverEnterEvent(VelSkivInputEvent *event)
{
    // The base handles the event first, because updateHoveredButtons goes on to ask isHovered().
    VelSkivControl::hoverEnterEvent(event);
    pointerMovedTo(event->position());
}

void VelSkivSpinBox::hoverMoveEvent(VelSkivInputEvent *event)
{
    pointerMovedTo(event->position());
    event->accept();
}

void VelSkivSpinBox::hoverLeaveEvent(VelSkivInputEvent *event)
{
    VelSkivControl::hoverLeaveEvent(event);
    pointerMovedTo(std::nullopt);
}

// The press stays with the button it began on: pressed while the pointer is over that indicator.
void VelSkivSpinBox::pressButtonAt(std::optional<VelSkivPoint> point)
{
    if (m_pressedButton)
        m_pressedButton->setPressed(point && isOverIndicator(m_pressedButton, *point));
}

void VelSkivSpinBox::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
    m_pressedButton = buttonAt(event->position());
    pressButtonAt(event->position());
    // The value steps once, on the press and not on the release. The button is already marked
    // pressed, so a listener to valueChanged sees it that way.
    if (m_pressedButton)
        stepBy(m_pressedButton == m_up ? 1 : -1);
    pointerMovedTo(event->position());
}

void VelSkivSpinBox::mouseMoveEvent(VelSkivInputEvent *event)
{
    pressButtonAt(event->position());
    // A drag can leave the spin box; the pressed state follows it there, but the stored hover
    // point does not.
    if (isUnderPointer())
        pointerMovedTo(event->position());
}

void VelSkivSpinBox::mouseReleaseEvent(VelSkivInputEvent *)
{
    // The member is emptied before the signal goes out, so a listener that leads back here finds
    // no press. For the same reason an ungrab that follows a release does nothing more.
    if (VelSkivSpinBoxButton *button = std::exchange(m_pressedButton, nullptr))
        button->setPressed(false);
}

void VelSkivSpinBox::mouseUngrabEvent(VelSkivInputEvent *event) { mouseReleaseEvent(event); }

void VelSkivSpinBox::itemChange(Change change, VelSkivItem *other)
{
    VelSkivControl::itemChange(change, other);
    // These changes can come without any pointer event, so the hover states are worked out again
    // from the stored point.
    if (change == Change::EnabledHasChanged || change == Change::VisibleHasChanged)
        updateHoveredButtons();
}

// --- indicators ---

bool VelSkivSpinBox::replaceIndicator(VelSkivItem *&slot, VelSkivItem *indicator)
{
    // The slot is the button's own indicator field, passed by reference, so the swap happens in
    // the button. On false the button stops there and emits nothing.
    return replacePart(slot, indicator);
}

void VelSkivSpinBox::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    for (VelSkivSpinBoxButton *button : {m_up, m_down})
        if (item == button->m_indicator)
            button->updateIndicatorSize();
}

void VelSkivSpinBox::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    for (VelSkivSpinBoxButton *button : {m_up, m_down}) {
        if (item == button->m_indicator) {
            // The press is forgotten before the button emits its changes, so a later move or
            // release does not go to a button whose indicator is gone.
            if (m_pressedButton == button)
                m_pressedButton = nullptr;
            button->indicatorDestroyed();
        }
    }
}
