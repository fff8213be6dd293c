#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <velk/color.h>
#include <velk/font.h>
#include <velk/skiv/item.h>
#include <velk/skiv/text_editor.h>
#include <velk/skiv/text_properties.h>

// What TextInput and TextEdit have in common: a text edited at a cursor, with a selection, in one font, taking
// keys and input-method text while it has active focus, and gaining active focus on a press.
//
// Typed text replaces the selection or goes in at the cursor; Backspace and Delete take the selection or the
// code point before or after the cursor; Left, Right, Home and End move the cursor. A read-only item refuses
// every edit and leaves the editing keys and text to its parent, but keeps moving its cursor. Composition
// text from an input method shows as `preeditText` until it is committed or cleared. Positions count code
// points. The implicit size is that of the content, which each kind lays out in its own way, except where one
// is set: that stays through edits until reset, as a set width does over the implicit one.
class VEL_EXPORT VelSkivEditableText : public VelSkivItem
{
    VEL_OBJECT(VelSkivEditableText)

public:
    enum HAlignment : int { AlignLeft = 0x1, AlignRight = 0x2, AlignHCenter = 0x4, AlignJustify = 0x8 };
    enum VAlignment : int { AlignTop = 0x20, AlignBottom = 0x40, AlignVCenter = 0x80 };
    enum RenderType : int { QtRendering, NativeRendering, CurveRendering };

    explicit VelSkivEditableText(VelSkivItem *parent = nullptr);
    ~VelSkivEditableText() override;

    const std::string &text() const { return m_editor.text(); }
    void setText(const std::string &text);
    int length() const { return m_editor.length(); }
    int cursorPosition() const { return m_editor.cursorPosition(); }
    void setCursorPosition(int position);
    int selectionStart() const { return m_editor.selectionStart(); }
    int selectionEnd() const { return m_editor.selectionEnd(); }
    std::string selectedText() const { return std::string(m_editor.selectedText()); }
    void select(int start, int end);
    void selectAll();
    const std::string &preeditText() const { return m_preedit; }

    VelFont font() const { return m_properties.font(); }
    void setFont(const VelFont &font);
    VelColor color() const { return m_properties.color(); }
    void setColor(VelColor color);
    VelColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(VelColor color);
    VelColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(VelColor color);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool activeFocusOnPress() const { return m_activeFocusOnPress; }
    void setActiveFocusOnPress(bool active);
    // Held for the documents that set them: nothing scrolls the text or selects it by dragging yet.
    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool autoScroll);
    bool selectByMouse() const { return m_selectByMouse; }
    void setSelectByMouse(bool select);
    HAlignment horizontalAlignment() const { return m_hAlign; }
    void setHorizontalAlignment(HAlignment alignment);
    // The alignment as laid out: left and right swap in a mirrored layout.
    HAlignment effectiveHorizontalAlignment() const;
    VAlignment verticalAlignment() const { return m_vAlign; }
    void setVerticalAlignment(VAlignment alignment);
    RenderType renderType() const { return m_renderType; }
    void setRenderType(RenderType type);

    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }
    void setImplicitWidth(double width);
    void resetImplicitWidth();
    void setImplicitHeight(double height);
    void resetImplicitHeight();

    const VelSkivTextEditor &editor() const { return m_editor; }

    void componentComplete() override;

protected:
#define VEL_SKIV_EDITABLE_TEXT_SIGNALS(X)                                       \
    X(TextChanged, textChanged)                                                 \
    X(CursorPositionChanged, cursorPositionChanged)                             \
    X(SelectionStartChanged, selectionStartChanged)                             \
    X(SelectionEndChanged, selectionEndChanged)                                 \
    X(SelectedTextChanged, selectedTextChanged)                                 \
    X(PreeditTextChanged, preeditTextChanged)                                   \
    X(FontChanged, fontChanged)                                                 \
    X(ColorChanged, colorChanged)                                               \
    X(SelectionColorChanged, selectionColorChanged)                             \
    X(SelectedTextColorChanged, selectedTextColorChanged)                       \
    X(ReadOnlyChanged, readOnlyChanged)                                         \
    X(ActiveFocusOnPressChanged, activeFocusOnPressChanged)                     \
    X(AutoScrollChanged, autoScrollChanged)                                     \
    X(SelectByMouseChanged, selectByMouseChanged)                               \
    X(HorizontalAlignmentChanged, horizontalAlignmentChanged)                   \
    X(EffectiveHorizontalAlignmentChanged, effectiveHorizontalAlignmentChanged) \
    X(VerticalAlignmentChanged, verticalAlignmentChanged)                       \
    X(RenderTypeChanged, renderTypeChanged)                                     \
    X(ContentSizeChanged, contentSizeChanged)
    enum Signal { VEL_SKIV_EDITABLE_TEXT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Lays out the whole text (after it was set, or the font changed).
    virtual void layoutText() = 0;
    // Lays out an edit made at byte `from`, which took `removed` and put `inserted` there.
    virtual void layoutEdit(std::size_t from, std::string_view removed, std::string_view inserted) = 0;
    // Lays out the composition text anew.
    virtual void layoutPreedit() = 0;
    // Whether the item refuses an edit before it is made (a validator's verdict).
    virtual bool refusesEdit(const VelSkivTextEditor::Edit &) const { return false; }
    // The text changed, by whatever means.
    virtual void textChange() {}
    // Whether Return types a line feed and Home and End go to the ends of the cursor's line.
    virtual bool isMultiLine() const { return false; }

    const VelSkivTextMetrics &metrics() { return m_properties.metrics(); }
    // The content's size as laid out; an implicit size that is not set follows it.
    void setContentSize(double width, double height);
    // Makes an edit unless the item is read-only or refuses it; true when it was made.
    bool edit(const VelSkivTextEditor::Edit &edit);

    void keyPressEvent(VelSkivKeyEvent *event) override;
    void inputMethodEvent(VelSkivInputMethodEvent *event) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void itemChange(Change change, VelSkivItem *other) override;

private:
    // The cursor and the selection before a change, to notify what the change moved.
    struct Marks
    {
        int cursor;
        int selectionStart;
        int selectionEnd;
    };
    Marks marks() const { return {cursorPosition(), selectionStart(), selectionEnd()}; }
    void notifyMoves(const Marks &before, bool textChanged);
    void setPreedit(const std::string &text);

    VelSkivTextEditor m_editor;
    VelSkivTextProperties m_properties;
    std::string m_preedit;
    VelColor m_selectionColor = VelColor(0xFF000080);
    VelColor m_selectedTextColor = VelColor(0xFFFFFFFF);
    HAlignment m_hAlign = AlignLeft;
    VAlignment m_vAlign = AlignTop;
    RenderType m_renderType = QtRendering;
    double m_contentWidth = 0;
    double m_contentHeight = 0;
    std::optional<double> m_setImplicitWidth;
    std::optional<double> m_setImplicitHeight;
    bool m_readOnly = false;
    bool m_activeFocusOnPress = true;
    bool m_autoScroll = true;
    bool m_selectByMouse = false;
};
