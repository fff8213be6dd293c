/*
 * Joins a text editor to an item: it applies changes of text, cursor and selection to the editor,
 * lays the text out again where needed, and emits signals for what really moved. To find that out,
 * each change takes marks() beforehand and hands them to notifyMoves() afterwards. Keys and input
 * methods go through edit(), which can refuse, whereas setText() applies its text directly. Text
 * still being composed is kept apart from the real text as the preedit.
 */
#include <velk/skiv/editable_text.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

// `length` has no signal of its own and follows textChanged. `contentWidth` and `contentHeight`
// share one signal, so a binding to either is evaluated again when the other changes.
const VelMetaObject VelSkivEditableText::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEditableText>("VelSkivEditableText", &VelSkivItem::staticMetaObject)
        .enumeration("HAlignment", {{"AlignLeft", AlignLeft},
                                    {"AlignRight", AlignRight},
                                    {"AlignHCenter", AlignHCenter},
                                    {"AlignJustify", AlignJustify}})
        .enumeration("VAlignment",
                     {{"AlignTop", AlignTop}, {"AlignBottom", AlignBottom}, {"AlignVCenter", AlignVCenter}})
        .enumeration(
            "RenderType",
            {{"QtRendering", QtRendering}, {"NativeRendering", NativeRendering}, {"CurveRendering", CurveRendering}})
        .signals({VEL_SKIV_EDITABLE_TEXT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("select", &VelSkivEditableText::select, {"start", "end"})
        .method("selectAll", &VelSkivEditableText::selectAll)
        .property("implicitWidth", &VelSkivEditableText::implicitWidth, &VelSkivEditableText::setImplicitWidth,
                  &VelSkivEditableText::resetImplicitWidth, "implicitWidthChanged")
        .property("implicitHeight", &VelSkivEditableText::implicitHeight, &VelSkivEditableText::setImplicitHeight,
                  &VelSkivEditableText::resetImplicitHeight, "implicitHeightChanged")
        .property("text", &VelSkivEditableText::text, &VelSkivEditableText::setText, "textChanged")
        .readOnlyProperty("length", &VelSkivEditableText::length, "textChanged")
        .property("cursorPosition", &VelSkivEditableText::cursorPosition, &VelSkivEditableText::setCursorPosition,
                  "cursorPositionChanged")
        .readOnlyProperty("selectionStart", &VelSkivEditableText::selectionStart, "selectionStartChanged")
        .readOnlyProperty("selectionEnd", &VelSkivEditableText::selectionEnd, "selectionEndChanged")
        .readOnlyProperty("selectedText", &VelSkivEditableText::selectedText, "selectedTextChanged")
        .readOnlyProperty("preeditText", &VelSkivEditableText::preeditText, "preeditTextChanged")
        .property("font", &VelSkivEditableText::font, &VelSkivEditableText::setFont, "fontChanged")
        .property("color", &VelSkivEditableText::color, &VelSkivEditableText::setColor, "colorChanged")
        .property("selectionColor", &VelSkivEditableText::selectionColor, &VelSkivEditableText::setSelectionColor,
                  "selectionColorChanged")
        .property("selectedTextColor", &VelSkivEditableText::selectedTextColor,
                  &VelSkivEditableText::setSelectedTextColor, "selectedTextColorChanged")
        .property("readOnly", &VelSkivEditableText::isReadOnly, &VelSkivEditableText::setReadOnly, "readOnlyChanged")
        .property("activeFocusOnPress", &VelSkivEditableText::activeFocusOnPress,
                  &VelSkivEditableText::setActiveFocusOnPress, "activeFocusOnPressChanged")
        .property("autoScroll", &VelSkivEditableText::autoScroll, &VelSkivEditableText::setAutoScroll,
                  "autoScrollChanged")
        .property("selectByMouse", &VelSkivEditableText::selectByMouse, &VelSkivEditableText::setSelectByMouse,
                  "selectByMouseChanged")
        .property("horizontalAlignment", &VelSkivEditableText::horizontalAlignment,
                  &VelSkivEditableText::setHorizontalAlignment, "horizontalAlignmentChanged", 0, "HAlignment")
        .readOnlyProperty("effectiveHorizontalAlignment", &VelSkivEditableText::effectiveHorizontalAlignment,
                          "effectiveHorizontalAlignmentChanged", 0, "HAlignment")
        .property("verticalAlignment", &VelSkivEditableText::verticalAlignment,
                  &VelSkivEditableText::setVerticalAlignment, "verticalAlignmentChanged", 0, "VAlignment")
        .property("renderType", &VelSkivEditableText::renderType, &VelSkivEditableText::setRenderType,
                  "renderTypeChanged", 0, "RenderType")
        .readOnlyProperty("contentWidth", &VelSkivEditableText::contentWidth, "contentSizeChanged")
        .readOnlyProperty("contentHeight", &VelSkivEditableText::contentHeight, "contentSizeChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEditableText, VelSkivItem)

VelSkivEditableText::VelSkivEditableText(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivEditableText::~VelSkivEditableText() = default;

// Callers must take `before` ahead of touching the editor and call this once the layout is up to
// date, since the handlers run from here. A move that leads nowhere emits nothing.
void VelSkivEditableText::notifyMoves(const Marks &before, bool textChanged)
{
    if (textChanged) {
        // Comes before the signal, so that its effects are in place when the handlers run.
        textChange();
        velEmit(this, TextChanged);
    }
    // Read only after the text signal, so that moves made by its handlers are included.
    const Marks after = marks();
    if (after.selectionStart != before.selectionStart)
        velEmit(this, SelectionStartChanged);
    if (after.selectionEnd != before.selectionEnd)
        velEmit(this, SelectionEndChanged);
    const bool moved = after.selectionStart != before.selectionStart || after.selectionEnd != before.selectionEnd;
    // An empty selection going from 3..3 to 4..4 changes both ends, but the selected text stays
    // empty and needs no signal. If there was or is a selection, a change of text counts too,
    // since the same range may now cover other characters.
    const bool selected = before.selectionStart != before.selectionEnd || after.selectionStart != after.selectionEnd;
    if (selected && (moved || textChanged))
        velEmit(this, SelectedTextChanged);
    if (after.cursor != before.cursor)
        velEmit(this, CursorPositionChanged);
}

void VelSkivEditableText::setText(const std::string &text)
{
    if (text == m_editor.text())
        return;
    // Replacing the text may move the cursor and the selection, so their old places have to be
    // kept first. Neither read-only nor refusesEdit() is consulted here; they bind only edit().
    const Marks before = marks();
    m_editor.setText(text);
    layoutText();
    notifyMoves(before, true);
}

void VelSkivEditableText::setCursorPosition(int position)
{
    // The signals depend on where the cursor ends up in the editor, not on the position asked for.
    const Marks before = marks();
    m_editor.setCursorPosition(position);
    notifyMoves(before, false);
}

void VelSkivEditableText::select(int start, int end)
{
    const Marks before = marks();
    m_editor.select(start, end);
    notifyMoves(before, false);
}

// Goes through select(), so the signals are worked out there.
void VelSkivEditableText::selectAll() { select(0, length()); }

bool VelSkivEditableText::edit(const VelSkivTextEditor::Edit &edit)
{
    // False means that nothing was changed and nothing emitted: the text is read-only, the edit is
    // empty, or it was refused.
    if (m_readOnly || VelSkivTextEditor::isEmpty(edit) || refusesEdit(edit))
        return false;
    const Marks before = marks();
    // Copied before the edit is applied, because afterwards the text no longer contains it. The
    // range excludes its end: in "hello", an edit from 1 to 3 that inserts "a" removes "el" and
    // leaves "halo".
    const std::string removed = m_editor.text().substr(edit.from, edit.to - edit.from);
    m_editor.apply(edit);
    // The layout is told just the position, the removed and the inserted text, whereas setText()
    // asks for a whole new layout.
    layoutEdit(edit.from, removed, edit.insert);
    notifyMoves(before, true);
    return true;
}

void VelSkivEditableText::setPreedit(const std::string &text)
{
    // Clearing a preedit that is already empty costs nothing, so callers can do it without
    // checking.
    if (text == m_preedit)
        return;
    m_preedit = text;
    // The preedit takes part in the layout, but text and length do not include it, so no text
    // signal follows.
    layoutPreedit();
    velEmit(this, PreeditTextChanged);
}

void VelSkivEditableText::setFont(const VelFont &font)
{
    if (!m_properties.setFont(font))
        return;
    velSkivWarnOfOversizedFont(this, font);
    // Done before the signal, so that handlers of fontChanged find sizes that fit the new font.
    layoutText();
    velEmit(this, FontChanged);
}

void VelSkivEditableText::setColor(VelColor color)
{
    // A color does not affect the layout, so the signal is enough.
    if (m_properties.setColor(color))
        velEmit(this, ColorChanged);
}

void VelSkivEditableText::setSelectionColor(VelColor color)
{
    velUpdateProperty(this, SelectionColorChanged, m_selectionColor, color);
}

void VelSkivEditableText::setSelectedTextColor(VelColor color)
{
    velUpdateProperty(this, SelectedTextColorChanged, m_selectedTextColor, color);
}

void VelSkivEditableText::setReadOnly(bool readOnly)
{
    if (!velUpdateProperty(this, ReadOnlyChanged, m_readOnly, readOnly))
        return;
    // A read-only text ignores input method events, so a composition in progress would otherwise
    // stay on display with nothing to end it.
    if (readOnly)
        setPreedit({});
}

void VelSkivEditableText::setAutoScroll(bool autoScroll)
{
    velUpdateProperty(this, AutoScrollChanged, m_autoScroll, autoScroll);
}

void VelSkivEditableText::setSelectByMouse(bool select)
{
    velUpdateProperty(this, SelectByMouseChanged, m_selectByMouse, select);
}

void VelSkivEditableText::setActiveFocusOnPress(bool active)
{
    velUpdateProperty(this, ActiveFocusOnPressChanged, m_activeFocusOnPress, active);
}

void VelSkivEditableText::setHorizontalAlignment(HAlignment alignment)
{
    // The effective alignment is not stored but derived from this one and from mirroring, so its
    // change has to be announced here and in itemChange().
    if (velUpdateProperty(this, HorizontalAlignmentChanged, m_hAlign, alignment))
        velEmit(this, EffectiveHorizontalAlignmentChanged);
}

VelSkivEditableText::HAlignment VelSkivEditableText::effectiveHorizontalAlignment() const
{
    return isMirrored() ? HAlignment(VelSkivNamespace::mirroredHorizontalAlignment(m_hAlign)) : m_hAlign;
}

void VelSkivEditableText::setVerticalAlignment(VAlignment alignment)
{
    velUpdateProperty(this, VerticalAlignmentChanged, m_vAlign, alignment);
}

void VelSkivEditableText::setRenderType(RenderType type)
{
    velUpdateProperty(this, RenderTypeChanged, m_renderType, type);
}

void VelSkivEditableText::setContentSize(double width, double height)
{
    // An implicit size set from outside wins over the content: with content of 80 by 20 and an
    // implicit width set to 120, the result is 120 by 20. This comes before the test below, so the
    // implicit size is passed on even if the content size is unchanged.
    setImplicitSize(m_setImplicitWidth.value_or(width), m_setImplicitHeight.value_or(height));
    if (width == m_contentWidth && height == m_contentHeight)
        return;
    m_contentWidth = width;
    m_contentHeight = height;
    velEmit(this, ContentSizeChanged);
}

void VelSkivEditableText::setImplicitWidth(double width)
{
    // Remembered, so that later layouts do not replace it with the content width.
    m_setImplicitWidth = width;
    setImplicitSize(width, implicitHeight());
}

void VelSkivEditableText::resetImplicitWidth()
{
    m_setImplicitWidth.reset();
    // Falls back to the width of the last layout, without making a new one.
    setImplicitSize(m_contentWidth, implicitHeight());
}

void VelSkivEditableText::setImplicitHeight(double height)
{
    // Kept apart from the width, so either can be set while the other follows the content.
    m_setImplicitHeight = height;
    setImplicitSize(implicitWidth(), height);
}

void VelSkivEditableText::resetImplicitHeight()
{
    m_setImplicitHeight.reset();
    setImplicitSize(implicitWidth(), m_contentHeight);
}

void VelSkivEditableText::componentComplete()
{
    VelSkivItem::componentComplete();
    // Lays out the text with the values as the document left them, which also covers an item whose
    // setters were not called.
    layoutText();
}

// A key that is used returns from the switch; one that breaks out of it is ignored at the end. The
// result of edit() is not looked at, so a key whose edit is refused still counts as used.
void VelSkivEditableText::keyPressEvent(VelSkivKeyEvent *event)
{
    using Move = VelSkivTextEditor::Move;
    // Moving the cursor does not alter the text, so it works in a read-only item as well.
    const auto moveCursor = [this](Move move) {
        const Marks before = marks();
        m_editor.move(move);
        notifyMoves(before, false);
    };
    const bool multiLine = isMultiLine();
    switch (event->key()) {
    case VelSkivNamespace::Key_Left: moveCursor(Move::Left); return;
    case VelSkivNamespace::Key_Right: moveCursor(Move::Right); return;
    // With several lines, Home and End stay within the current line; with a single line they go to
    // the ends of the text.
    case VelSkivNamespace::Key_Home: moveCursor(multiLine ? Move::LineStart : Move::Home); return;
    case VelSkivNamespace::Key_End: moveCursor(multiLine ? Move::LineEnd : Move::End); return;
    case VelSkivNamespace::Key_Backspace:
    case VelSkivNamespace::Key_Delete:
        if (m_readOnly)
            break;
        edit(m_editor.erasure(event->key() == VelSkivNamespace::Key_Delete));
        return;
    case VelSkivNamespace::Key_Return:
    case VelSkivNamespace::Key_Enter:
        // A single-line text leaves Return and Enter unused. Their own case also keeps them out of
        // the default one, which would insert whatever text the event carries.
        if (m_readOnly || !multiLine)
            break;
        edit(m_editor.insertion("\n"));
        return;
    default:
        // Keys that produce no text, such as a modifier pressed alone, are left unused.
        if (m_readOnly || event->text().empty())
            break;
        edit(m_editor.insertion(event->text()));
        return;
    }
    event->ignore();
}

void VelSkivEditableText::inputMethodEvent(VelSkivInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    // The commit comes first, as one event may carry both. With commit "ka" and preedit "n", "ka"
    // joins the text and "n" remains in composition. An event with only a commit has an empty
    // preedit, which ends the composition.
    if (!event->commitString().empty())
        edit(m_editor.insertion(event->commitString()));
    setPreedit(event->preeditString());
}

void VelSkivEditableText::mousePressEvent(VelSkivInputEvent *)
{
    // A press only takes the focus here; it neither places the cursor nor selects.
    if (m_activeFocusOnPress)
        forceActiveFocus(VelSkivNamespace::MouseFocusReason);
}

void VelSkivEditableText::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    // The alignments are tested as bits. Centered and justified text stays the same when mirrored,
    // so only left and right need the signal.
    if (change == Change::MirrorHasChanged && (m_hAlign & (AlignLeft | AlignRight)))
        velEmit(this, EffectiveHorizontalAlignmentChanged);
    // Composition belongs to the focused item: it ends when focus leaves.
    if (change == Change::ActiveFocusHasChanged && !hasActiveFocus())
        setPreedit({});
}
