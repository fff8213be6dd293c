/*
 * Turns mouse input and programmatic clicks into the press, check and click states of a button,
 * and tracks the implicit size of its indicator item. A press, move, release or lost grab goes
 * through changePressed(), which keeps `pressed` and `down` in step with their signals. A
 * completed click then runs nextCheckState(), and setChecked() makes the new state exclusive among
 * siblings where asked. The indicator is watched through the item listener callbacks, which funnel
 * into updateIndicatorSize().
 */
#include <velk/controls/abstract_button.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/icon.h>

// Writing `down` sets an override through setDown(), and resetting the property drops it through
// resetDown().
const VelMetaObject VelSkivAbstractButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivAbstractButton>("VelSkivAbstractButton", &VelSkivControl::staticMetaObject)
        .enumeration("Display", {{"IconOnly", IconOnly},
                                 {"TextOnly", TextOnly},
                                 {"TextBesideIcon", TextBesideIcon},
                                 {"TextUnderIcon", TextUnderIcon}})
        .signals({VEL_SKIV_ABSTRACT_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("toggle", &VelSkivAbstractButton::toggle)
        .method("click", &VelSkivAbstractButton::click)
        .property("text", &VelSkivAbstractButton::text, &VelSkivAbstractButton::setText, "textChanged")
        .readOnlyProperty("icon", &VelSkivAbstractButton::icon, nullptr, VelMetaProperty::Constant)
        .property("display", &VelSkivAbstractButton::display, &VelSkivAbstractButton::setDisplay, "displayChanged", 0,
                  "Display")
        .property("down", &VelSkivAbstractButton::isDown, &VelSkivAbstractButton::setDown,
                  &VelSkivAbstractButton::resetDown, "downChanged")
        .property("pressed", &VelSkivAbstractButton::isPressed, &VelSkivAbstractButton::setPressed, "pressedChanged")
        .property("checked", &VelSkivAbstractButton::isChecked, &VelSkivAbstractButton::setChecked, "checkedChanged")
        .property("checkable", &VelSkivAbstractButton::isCheckable, &VelSkivAbstractButton::setCheckable,
                  "checkableChanged")
        .property("autoExclusive", &VelSkivAbstractButton::autoExclusive, &VelSkivAbstractButton::setAutoExclusive,
                  "autoExclusiveChanged")
        .property("indicator", &VelSkivAbstractButton::indicator, &VelSkivAbstractButton::setIndicator,
                  "indicatorChanged")
        .readOnlyProperty("implicitIndicatorWidth", &VelSkivAbstractButton::implicitIndicatorWidth,
                          "implicitIndicatorWidthChanged")
        .readOnlyProperty("implicitIndicatorHeight", &VelSkivAbstractButton::implicitIndicatorHeight,
                          "implicitIndicatorHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivAbstractButton, VelSkivControl)

VelSkivAbstractButton::VelSkivAbstractButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::System, parent)
{}

VelSkivAbstractButton::VelSkivAbstractButton(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivControl(fontScope, parent), m_icon(new VelSkivIcon(this))
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
}

// The indicator may outlive the button, so it must stop calling back into it.
VelSkivAbstractButton::~VelSkivAbstractButton()
{
    if (m_indicator)
        m_indicator->removeChangeListener(this);
}

void VelSkivAbstractButton::setText(const std::string &text) { velUpdateProperty(this, TextChanged, m_text, text); }

void VelSkivAbstractButton::setDisplay(Display display) { velUpdateProperty(this, DisplayChanged, m_display, display); }

void VelSkivAbstractButton::setDown(bool down)
{
    // The effective value is compared, not the stored override: setting `down` to what isDown()
    // already gives stores the override but emits nothing.
    const bool before = isDown();
    m_down = down;
    if (before != isDown())
        velEmit(this, DownChanged);
}

void VelSkivAbstractButton::resetDown()
{
    const bool before = isDown();
    m_down.reset();
    if (before != isDown())
        velEmit(this, DownChanged);
}

void VelSkivAbstractButton::changePressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    // isDown() is sampled around the assignment because a change of `pressed` need not change
    // `down`, for instance while setDown() holds it.
    const bool down = isDown();
    m_pressed = pressed;
    velEmit(this, PressedChanged);
    if (down != isDown())
        velEmit(this, DownChanged);
    pressedChange();
}

void VelSkivAbstractButton::setPressed(bool pressed) { changePressed(pressed); }

void VelSkivAbstractButton::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    // The new state is stored before the siblings are unchecked, so their handlers already see
    // this button checked. With A checked and B being set, A's CheckedChanged comes before B's.
    m_checked = checked;
    if (checked && m_autoExclusive)
        uncheckSiblings();
    checkedSet();
    velEmit(this, CheckedChanged);
}

void VelSkivAbstractButton::setCheckable(bool checkable)
{
    velUpdateProperty(this, CheckableChanged, m_checkable, checkable);
}

void VelSkivAbstractButton::setAutoExclusive(bool autoExclusive)
{
    velUpdateProperty(this, AutoExclusiveChanged, m_autoExclusive, autoExclusive);
}

void VelSkivAbstractButton::uncheckSiblings()
{
    VelSkivItem *parent = parentItem();
    if (!parent)
        return;
    // Iterates over a copy, since setChecked() emits signals whose handlers may change the
    // parent's list of children. Only direct children of the same parent that are themselves
    // autoExclusive are unchecked.
    for (VelSkivItem *sibling : std::vector<VelSkivItem *>(parent->childItems())) {
        auto *button = velobject_cast<VelSkivAbstractButton>(sibling);
        if (button && button != this && button->m_autoExclusive)
            button->setChecked(false);
    }
}

// Flips the state whatever `checkable` and `autoExclusive` say and without emitting Toggled,
// unlike nextCheckState().
void VelSkivAbstractButton::toggle() { setChecked(!m_checked); }

// A checked autoExclusive button stays checked when clicked, so a click can't leave its group with
// none checked. Toggled follows CheckedChanged and marks a change made by a click.
void VelSkivAbstractButton::nextCheckState()
{
    if (m_checkable && !(m_checked && m_autoExclusive)) {
        setChecked(!m_checked);
        velEmit(this, Toggled);
    }
}

// Emits the same sequence as a mouse press and a release inside, and does nothing when disabled.
// The check state changes between Released and Clicked, so Clicked handlers read the new one.
void VelSkivAbstractButton::click()
{
    if (!isEnabled())
        return;
    changePressed(true);
    velEmit(this, Pressed);
    changePressed(false);
    velEmit(this, Released);
    nextCheckState();
    velEmit(this, Clicked);
    clickDone();
}

void VelSkivAbstractButton::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
    changePressed(true);
    velEmit(this, Pressed);
}

// Dragging out of the button lifts it and dragging back in presses it again, without further
// Pressed signals.
void VelSkivAbstractButton::mouseMoveEvent(VelSkivInputEvent *event) { changePressed(event->isInside()); }

void VelSkivAbstractButton::mouseReleaseEvent(VelSkivInputEvent *event)
{
    // Read first, because changePressed(false) clears it. A release counts as a click only if the
    // button was still pressed and the pointer is inside; otherwise it ends in Canceled and the
    // check state stays.
    const bool wasPressed = m_pressed;
    changePressed(false);
    if (!wasPressed || !event->isInside()) {
        velEmit(this, Canceled);
        return;
    }
    velEmit(this, Released);
    nextCheckState();
    velEmit(this, Clicked);
    clickDone();
}

void VelSkivAbstractButton::mouseUngrabEvent(VelSkivInputEvent *)
{
    changePressed(false);
    velEmit(this, Canceled);
}

// --- indicator ---

double VelSkivAbstractButton::implicitIndicatorWidth() const { return m_indicator ? m_indicator->implicitWidth() : 0; }

double VelSkivAbstractButton::implicitIndicatorHeight() const
{
    return m_indicator ? m_indicator->implicitHeight() : 0;
}

// m_indicatorSize holds the sizes last announced, so each signal fires only on a real change.
// Replacing a 20 by 20 indicator with a 20 by 16 one emits just the height signal.
void VelSkivAbstractButton::updateIndicatorSize()
{
    const double width = implicitIndicatorWidth();
    const double height = implicitIndicatorHeight();
    if (width != m_indicatorSize[0]) {
        m_indicatorSize[0] = width;
        velEmit(this, ImplicitIndicatorWidthChanged);
    }
    if (height != m_indicatorSize[1]) {
        m_indicatorSize[1] = height;
        velEmit(this, ImplicitIndicatorHeightChanged);
    }
}

void VelSkivAbstractButton::setIndicator(VelSkivItem *indicator)
{
    if (!replacePart(m_indicator, indicator))
        return;
    velEmit(this, IndicatorChanged);
    updateIndicatorSize();
}

void VelSkivAbstractButton::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    if (item == m_indicator)
        updateIndicatorSize();
}

void VelSkivAbstractButton::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    if (item == m_indicator) {
        // Cleared before the signals, so that handlers read a null indicator and both implicit
        // sizes fall to 0.
        m_indicator = nullptr;
        velEmit(this, IndicatorChanged);
        updateIndicatorSize();
    }
}
