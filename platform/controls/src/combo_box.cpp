/*
 * Keeps a current entry of a model, its text and a popup of entries in step. Changes of the model
 * pass through followCount, which settles the count and the index and then refreshes the current,
 * displayed and edited texts. Clicks and keys choose an entry through activate, which sets the
 * index, reports the choice and closes the popup. Until the component is complete an index is held
 * as a request, because the model may be set after it. The popup's entries are not made until it
 * is first shown.
 */
#include <velk/controls/combo_box.h>

#include <algorithm>
#include <climits>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/delegate_model.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/list_model.h>
#include <velk/skiv/list_view.h>
#include <velk/skiv/model_entries.h>
#include <velk/skiv/validator.h>
#include <velk/controls/popup.h>

#include "editor_forwarding.h"

const VelMetaObject VelSkivComboBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivComboBox>("VelSkivComboBox", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_COMBO_BOX_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("textAt", &VelSkivComboBox::textAt, {"index"})
        .method("find", &VelSkivComboBox::find, {"text"})
        .property("model", &VelSkivComboBox::model, &VelSkivComboBox::setModel, "modelChanged")
        .property("delegate", &VelSkivComboBox::delegate, &VelSkivComboBox::setDelegate, "delegateChanged")
        .readOnlyProperty("delegateModel", &VelSkivComboBox::delegateModel, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("count", &VelSkivComboBox::count, "countChanged")
        .property("currentIndex", &VelSkivComboBox::currentIndex, &VelSkivComboBox::setCurrentIndex,
                  "currentIndexChanged")
        .readOnlyProperty("highlightedIndex", &VelSkivComboBox::highlightedIndex, "highlightedIndexChanged")
        .property("textRole", &VelSkivComboBox::textRole, &VelSkivComboBox::setTextRole, "textRoleChanged")
        .readOnlyProperty("currentText", &VelSkivComboBox::currentText, "currentTextChanged")
        .property("displayText", &VelSkivComboBox::displayText, &VelSkivComboBox::setDisplayText,
                  &VelSkivComboBox::resetDisplayText, "displayTextChanged")
        .property("editable", &VelSkivComboBox::isEditable, &VelSkivComboBox::setEditable, "editableChanged")
        .property("editText", &VelSkivComboBox::editText, &VelSkivComboBox::setEditText, "editTextChanged")
        .property("flat", &VelSkivComboBox::isFlat, &VelSkivComboBox::setFlat, "flatChanged")
        .readOnlyProperty("pressed", &VelSkivComboBox::isPressed, "pressedChanged")
        .readOnlyProperty("down", &VelSkivComboBox::isDown, "downChanged")
        .property("popup", &VelSkivComboBox::popup, &VelSkivComboBox::setPopup, "popupChanged")
        .property("indicator", &VelSkivComboBox::indicator, &VelSkivComboBox::setIndicator, "indicatorChanged")
        .readOnlyProperty("implicitIndicatorWidth", &VelSkivComboBox::implicitIndicatorWidth,
                          "implicitIndicatorWidthChanged")
        .readOnlyProperty("implicitIndicatorHeight", &VelSkivComboBox::implicitIndicatorHeight,
                          "implicitIndicatorHeightChanged")
        .property("validator", &VelSkivComboBox::validator, &VelSkivComboBox::setValidator, "validatorChanged")
        .property("inputMethodHints", &VelSkivComboBox::inputMethodHints, &VelSkivComboBox::setInputMethodHints,
                  "inputMethodHintsChanged")
        .property("selectTextByMouse", &VelSkivComboBox::selectTextByMouse, &VelSkivComboBox::setSelectTextByMouse,
                  "selectTextByMouseChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivComboBox, VelSkivControl)

VelSkivComboBox::VelSkivComboBox(VelSkivItem *parent)
    : VelSkivControl(parent), m_delegateModel(new VelSkivDelegateModel(this))
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
    // The signal's first argument is at args[1], as a pointer to the item pointer; a newly made
    // entry gets its click connection here.
    VelObject::connect(m_delegateModel, "itemCreated", this,
                       [this](void **args) { wireEntry(*static_cast<VelSkivItem **>(args[1])); });
    VelObject::connect(this, "contentItemChanged", this, [this](void **) { followContentItem(); });
}

VelSkivComboBox::~VelSkivComboBox()
{
    // An indicator that outlives the combo box would otherwise go on notifying a destroyed
    // listener.
    if (m_indicator)
        m_indicator->removeChangeListener(this);
    VelObject::disconnect(m_popupConnection);
    VelObject::disconnect(m_contentConnection);
    for (const VelConnection &connection : m_listModelConnections)
        VelObject::disconnect(connection);
}

// --- model ---

void VelSkivComboBox::setModel(const VelVariant &model)
{
    if (model == m_model)
        return;
    m_model = model;
    m_delegateModel->setModel(model);
    // The connections move to the new list before modelChanged goes out, while the count and the
    // index follow after it, in followCount.
    followListModel();
    velEmit(this, ModelChanged);
    followCount();
}

void VelSkivComboBox::followListModel()
{
    // A previous list model must stop driving this combo box, even when the new model is not a
    // list model and the function returns early.
    for (VelConnection &connection : m_listModelConnections)
        VelObject::disconnect(connection);
    VelSkivListModel *listModel = VelSkivModelEntries(m_model).listModel();
    if (!listModel)
        return;
    m_listModelConnections[0] = VelObject::connect(listModel, "countChanged", this, [this](void **) { followCount(); });
    m_listModelConnections[1] = VelObject::connect(listModel, "destroyed", this, [this](void **) {
        // The model is dropped before counting, so that followCount finds no entries instead of
        // reading the destroyed list.
        m_model = VelVariant();
        followCount();
    });
}

void VelSkivComboBox::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
    // Before the popup is first shown the delegate is just remembered; popupVisibilityChanged
    // hands it over then. Passing it on here earlier would make the entries too soon.
    if (m_entriesMade)
        m_delegateModel->setDelegate(delegate);
    velEmit(this, DelegateChanged);
}

void VelSkivComboBox::followCount()
{
    // The size is a double and is capped first, since converting a value beyond the range of int
    // would be undefined.
    const int count = int(std::min(VelSkivModelEntries(m_model).size(), double(INT_MAX)));
    velUpdateProperty(this, CountChanged, m_count, count);
    // As long as no index was set, the request follows the model: the first entry, or -1 for an
    // empty model.
    if (!m_indexSet)
        m_requestedIndex = count > 0 ? 0 : -1;
    // During creation the count and the request are enough; componentComplete calls this method
    // again to apply them.
    if (!isComponentComplete())
        return;
    // Indices past the end go to the last entry, so that a shrinking model leaves them on one; a combo box
    // whose index was never set shows the first entry.
    const int index = m_indexSet ? std::min(m_currentIndex, count - 1) : m_requestedIndex;
    // With index 4 set and a model shrinking from 5 entries to 3, min(4, 2) gives 2; an empty
    // model gives -1. An index set to -1 stays there when entries are added.
    velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, index);
    if (m_highlightedIndex >= count)
        setHighlightedIndex(count - 1);
    // Needed even when the index stayed the same, because another model can have a different text
    // at that index.
    updateCurrentText();
}

void VelSkivComboBox::setCurrentIndex(int index)
{
    // The model may not be there yet during creation, so the upper limit is checked later, in
    // componentComplete.
    const int limit = isComponentComplete() ? m_count : INT_MAX;
    if (index < -1 || index >= limit) {
        velMorlObjectWarning(this, "currentIndex " + std::to_string(index) + " is not an entry of the " +
                                       std::to_string(m_count) + " of the model; it stays " +
                                       std::to_string(m_currentIndex));
        return;
    }
    // From here on followCount keeps this choice instead of falling back to the first entry. An
    // explicit -1 counts as a choice too.
    m_indexSet = true;
    if (!isComponentComplete()) {
        m_requestedIndex = index;
        return;
    }
    if (velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, index))
        updateCurrentText();
}

void VelSkivComboBox::setHighlightedIndex(int index)
{
    // Going to -1 changes the property but does not emit highlighted, which stands for an actual
    // entry.
    if (velUpdateProperty(this, HighlightedIndexChanged, m_highlightedIndex, index) && index >= 0)
        velEmit(this, Highlighted, index);
}

void VelSkivComboBox::setTextRole(const std::string &role)
{
    if (role == m_textRole)
        return;
    m_textRole = role;
    velEmit(this, TextRoleChanged);
    updateCurrentText();
}

std::string VelSkivComboBox::textAt(int index) const
{
    // An entry that is an object is asked for the property named by the role; a plain value has
    // text just for the role modelData. An index out of range gives an empty text without a
    // warning, which covers a current index of -1.
    const VelSkivModelEntries entries(m_model);
    if (index < 0 || double(index) >= entries.size())
        return {};
    const VelVariant entry = entries.at(std::size_t(index));
    VelObject *object = (entry.metaType().flags() & VelMetaType::PointerToObject) ? entry.toObject() : nullptr;
    const std::string role = textRole();
    if (!object && role == "modelData")
        return entry.toString();
    if (object && object->effectiveMetaObject()->indexOfProperty(role) >= 0)
        return object->property(role.c_str()).toString();
    // Remembering the reported role keeps find, which calls this for entry after entry, from
    // repeating the warning along the model.
    if (m_reportedRole != role) {
        m_reportedRole = role;
        velMorlObjectWarning(this, "textRole \"" + role + "\" is not a role of entry " + std::to_string(index) +
                                       "; its text is empty");
    }
    return {};
}

int VelSkivComboBox::find(const std::string &text) const
{
    // The comparison is exact and case-sensitive, and of several equal texts the lowest index
    // wins.
    for (int i = 0; i < m_count; ++i)
        if (textAt(i) == text)
            return i;
    return -1;
}

void VelSkivComboBox::updateCurrentText()
{
    if (!isComponentComplete())
        return;
    // Taken before the update, because without a text of its own the display follows the current
    // entry and may change along with it.
    const std::string before = displayText();
    if (velUpdateProperty(this, CurrentTextChanged, m_currentText, textAt(m_currentIndex))) {
        if (!m_displayText && displayText() != before)
            velEmit(this, DisplayTextChanged);
    }
    // Done even when the current text is unchanged, so text typed by the user gives way to that of
    // the entry after a change of index, role or count.
    if (m_editable)
        setEditText(m_currentText);
}

void VelSkivComboBox::setDisplayText(const std::string &text)
{
    // The field is optional, so setting the very text that is shown still stores it. No signal is
    // emitted then, but the display stops following the current entry until resetDisplayText.
    if (m_displayText == text)
        return;
    const std::string before = displayText();
    m_displayText = text;
    if (displayText() != before)
        velEmit(this, DisplayTextChanged);
}

void VelSkivComboBox::resetDisplayText()
{
    if (!m_displayText)
        return;
    const std::string before = displayText();
    m_displayText.reset();
    if (displayText() != before)
        velEmit(this, DisplayTextChanged);
}

// --- editing ---

void VelSkivComboBox::setEditable(bool editable)
{
    if (!velUpdateProperty(this, EditableChanged, m_editable, editable))
        return;
    // Editing starts from the current entry's text. During creation this is left to
    // updateCurrentText, which runs on completion.
    if (editable && isComponentComplete())
        setEditText(m_currentText);
}

void VelSkivComboBox::setEditText(const std::string &text)
{
    velUpdateProperty(this, EditTextChanged, m_editText, text);
}

void VelSkivComboBox::followContentItem()
{
    VelObject::disconnect(m_contentConnection);
    // The content can be any item, so its text is followed just when it has a textChanged signal.
    if (VelSkivItem *content = contentItem();
        content && content->effectiveMetaObject()->indexOfSignal("textChanged") >= 0)
        m_contentConnection =
            VelObject::connect(content, "textChanged", this, [this](void **) { contentTextChanged(); });
}

void VelSkivComboBox::contentTextChanged()
{
    // A content item that merely displays text reports changes as well; without the check they
    // would end up in editText.
    if (m_editable)
        setEditText(contentItem()->property("text").toString());
}

void VelSkivComboBox::setValidator(VelSkivValidator *validator)
{
    if (validator == m_validator.data())
        return;
    m_validator = validator;
    velEmit(this, ValidatorChanged);
}

void VelSkivComboBox::setInputMethodHints(int hints)
{
    velUpdateProperty(this, InputMethodHintsChanged, m_inputMethodHints, hints);
}

void VelSkivComboBox::setSelectTextByMouse(bool select)
{
    velUpdateProperty(this, SelectTextByMouseChanged, m_selectTextByMouse, select);
}

void VelSkivComboBox::setFlat(bool flat) { velUpdateProperty(this, FlatChanged, m_flat, flat); }

// --- popup ---

bool VelSkivComboBox::isPopupVisible() const { return m_popup && m_popup->isVisible(); }

bool VelSkivComboBox::isDown() const { return m_pressed || isPopupVisible(); }

// The down state is computed from the press and the popup and has no field of its own, so it is
// compared before and after the change, and downChanged is emitted if the result differs.
template <class Update>
void VelSkivComboBox::updatingDown(Update change)
{
    const bool before = isDown();
    change();
    if (isDown() != before)
        velEmit(this, DownChanged);
}

void VelSkivComboBox::setPressed(bool pressed)
{
    updatingDown([&] { velUpdateProperty(this, PressedChanged, m_pressed, pressed); });
}

void VelSkivComboBox::setPopup(VelSkivPopup *popup)
{
    if (popup == m_popup.data())
        return;
    // Closing the old popup and taking the new one count as a single change of the down state,
    // compared once around both.
    updatingDown([&] {
        VelObject::disconnect(m_popupConnection);
        if (m_popup && m_popup->isVisible())
            m_popup->close();
        m_popup = popup;
        if (popup) {
            // The popup becomes a child of the combo box, which togglePopup relies on when it
            // positions it.
            popup->setParentItem(this);
            m_popupConnection =
                VelObject::connect(popup, "visibleChanged", this, [this](void **) { popupVisibilityChanged(); });
        }
    });
    velEmit(this, PopupChanged);
}

VelSkivListView *VelSkivComboBox::popupList() const
{
    // Null when there is no popup or its content is not a list view; clicks on entries are then
    // ignored.
    return m_popup ? velobject_cast<VelSkivListView>(m_popup->contentItem()) : nullptr;
}

void VelSkivComboBox::togglePopup()
{
    if (!m_popup)
        return;
    if (m_popup->isVisible()) {
        m_popup->close();
        return;
    }
    // In the coordinates of the combo box, its height is its lower edge, so the popup opens right
    // below. It is set at each opening because the height may have changed since.
    m_popup->setY(height());
    m_popup->open();
}

void VelSkivComboBox::popupVisibilityChanged()
{
    // The first showing hands over the delegate; the flag stays set, so hiding and showing again
    // does not repeat it, and later delegates go straight to the model.
    if (isPopupVisible() && !m_entriesMade) {
        m_entriesMade = true;
        m_delegateModel->setDelegate(m_delegate.data());
    }
    updatingDown([] {});
    // Keyboard navigation in the open popup starts from the current entry, and closing clears the
    // highlight.
    setHighlightedIndex(isPopupVisible() ? m_currentIndex : -1);
}

void VelSkivComboBox::activate(int index)
{
    setCurrentIndex(index);
    // The comparison filters out an index that setCurrentIndex refused. Choosing the entry that is
    // already current still emits activated, though currentIndex does not change. With -1 the
    // popup closes without the signal.
    if (index >= 0 && m_currentIndex == index)
        velEmit(this, Activated, index);
    if (m_popup)
        m_popup->close();
}

void VelSkivComboBox::wireEntry(VelSkivItem *item)
{
    if (item->effectiveMetaObject()->indexOfSignal("clicked") < 0)
        return;
    VelObject::connect(item, "clicked", this, [this, item](void **) {
        if (VelSkivListView *list = popupList()) {
            // Looked up at the time of the click, since insertions and removals can shift an entry
            // after it was connected.
            const int index = list->indexOfItem(item);
            if (index >= 0)
                activate(index);
        }
    });
}

// --- indicator ---

void VelSkivComboBox::setIndicator(VelSkivItem *indicator)
{
    if (!replacePart(m_indicator, indicator))
        return;
    velEmit(this, IndicatorChanged);
    updateIndicatorSize();
}

void VelSkivComboBox::updateIndicatorSize()
{
    // The sizes are read from the indicator, so m_indicatorSize holds the last ones reported. Each
    // is stored before its signal, so a handler that leads back here does not get the same change
    // twice.
    const double size[] = {implicitIndicatorWidth(), implicitIndicatorHeight()};
    if (size[0] != m_indicatorSize[0]) {
        m_indicatorSize[0] = size[0];
        velEmit(this, ImplicitIndicatorWidthChanged);
    }
    if (size[1] != m_indicatorSize[1]) {
        m_indicatorSize[1] = size[1];
        velEmit(this, ImplicitIndicatorHeightChanged);
    }
}

void VelSkivComboBox::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    if (item == m_indicator)
        updateIndicatorSize();
}

void VelSkivComboBox::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    if (item == m_indicator) {
        // Cleared before the signals, so that their handlers and the size update no longer reach
        // the dying item.
        m_indicator = nullptr;
        velEmit(this, IndicatorChanged);
        updateIndicatorSize();
    }
}

// --- input ---

void VelSkivComboBox::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
    setPressed(true);
}

// Dragging out of the control lifts the press and dragging back in restores it.
void VelSkivComboBox::mouseMoveEvent(VelSkivInputEvent *event) { setPressed(event->isInside()); }

void VelSkivComboBox::mouseReleaseEvent(VelSkivInputEvent *event)
{
    // Read before setPressed clears the flag. A release outside the control does not toggle the
    // popup.
    const bool clicked = m_pressed && event->isInside();
    setPressed(false);
    if (clicked)
        togglePopup();
}

// Losing the grab ends the press without counting as a click.
void VelSkivComboBox::mouseUngrabEvent(VelSkivInputEvent *) { setPressed(false); }

void VelSkivComboBox::keyPressEvent(VelSkivKeyEvent *event)
{
    const bool open = isPopupVisible();
    switch (event->key()) {
    case VelSkivNamespace::Key_Up:
    case VelSkivNamespace::Key_Down: {
        // Besides having nothing to choose, an empty model would give std::clamp an upper limit of
        // -1 below its lower limit of 0, which is undefined.
        if (m_count == 0)
            break;
        const int current = open ? m_highlightedIndex : m_currentIndex;
        // The ends do not wrap: with 3 entries, Down at 2 gives clamp(3, 0, 2) = 2 and changes
        // nothing, though the key is still accepted. From -1 both keys lead to entry 0.
        const int next = std::clamp(current + (event->key() == VelSkivNamespace::Key_Up ? -1 : 1), 0, m_count - 1);
        if (next == current)
            break;
        // In an open popup the keys move just the highlight, and Return or Space confirms it; with
        // the popup closed they choose the entry at once.
        if (open)
            setHighlightedIndex(next);
        else
            activate(next);
        break;
    }
    case VelSkivNamespace::Key_Return:
    case VelSkivNamespace::Key_Enter:
        if (open) {
            activate(m_highlightedIndex);
        } else if (forwardsEditing()) {
            // Typed text that equals an entry's selects it. Other text leaves the index alone, and
            // accepted is emitted in both cases.
            if (const int index = find(m_editText); index >= 0)
                activate(index);
            velEmit(this, Accepted);
        } else {
            // Left to the items above (a dialog's default button, say).
            event->ignore();
            return;
        }
        break;
    case VelSkivNamespace::Key_Space:
        // While editing, a space is text for the editor. Returning here skips the accept at the
        // end, leaving the event as the editor left it.
        if (forwardsEditing()) {
            contentItem()->event(event);
            return;
        }
        if (open)
            activate(m_highlightedIndex);
        else
            togglePopup();
        break;
    default: velSkivForwardToEditor(m_editable, contentItem(), event); return;
    }
    event->accept();
}

void VelSkivComboBox::inputMethodEvent(VelSkivInputMethodEvent *event)
{
    velSkivForwardToEditor(m_editable, contentItem(), event);
}

void VelSkivComboBox::componentComplete()
{
    // The base comes first because followCount and updateCurrentText stop early until
    // isComponentComplete is true.
    VelSkivControl::componentComplete();
    // An index requested during creation meets the final count here: a request for 5 with 3
    // entries becomes 2, and with an empty model it becomes -1.
    if (m_requestedIndex >= m_count) {
        velMorlObjectWarning(this, "currentIndex " + std::to_string(m_requestedIndex) + " is not an entry of the " +
                                       std::to_string(m_count) + " of the model; it is " + std::to_string(m_count - 1));
        m_requestedIndex = m_count - 1;
    }
    // Must precede followCount, which for an explicitly set index starts from m_currentIndex and
    // would otherwise lose the request.
    velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, m_requestedIndex);
    followCount();
}
