#pragma once

#include <optional>
#include <string>

#include <velk/object.h>
#include <velk/variant.h>
#include <velk/controls/control.h>

class VelMorlComponent;
class VelSkivDelegateModel;
class VelSkivListView;
class VelSkivPopup;
class VelSkivValidator;

// The combo box template (`ComboBox`): one current entry of `model` (read as the views read it) shown in the
// content item, and a `popup` listing all entries, made from `delegate` through `delegateModel`, which the
// popup's list takes as its model.
//
// An entry's text is its `textRole` role: the property of that name of an entry that is an object, the value
// itself of any other entry (`textRole` reads `modelData` while none is set). A role that an entry lacks gives
// empty text, reported once per role.
//
// A click on the control (outside an editable content item) opens the popup, or closes it; the popup
// highlights the current entry, Up and Down move the highlight, and a click on an entry, Return, Enter or Space
// makes the highlighted entry current and closes the popup (Escape closes it by its close policy, choosing
// nothing). With the popup closed Up and Down step the current entry. `down` holds while pressed or while the
// popup is open. An editable combo box passes typed text and editing keys to its content item, whose text is
// `editText`; Return makes the entry of that text current, if there is one.
//
// The popup's entries are made when it first opens, so that a combo box that is never opened costs no items.
//
// `currentIndex` is -1 or an entry; another value is refused with a warning and the index stays. When the
// model changes, an index that no longer names an entry goes to the last entry (-1 without entries).
class VEL_EXPORT VelSkivComboBox : public VelSkivControl
{
    VEL_OBJECT(VelSkivComboBox)

public:
    explicit VelSkivComboBox(VelSkivItem *parent = nullptr);
    ~VelSkivComboBox() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_delegate.data(); }
    void setDelegate(VelMorlComponent *delegate);
    VelSkivDelegateModel *delegateModel() const { return m_delegateModel; }
    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int highlightedIndex() const { return m_highlightedIndex; }
    std::string textRole() const { return m_textRole.empty() ? "modelData" : m_textRole; }
    void setTextRole(const std::string &role);
    const std::string &currentText() const { return m_currentText; }
    std::string displayText() const { return m_displayText.value_or(m_currentText); }
    void setDisplayText(const std::string &text);
    void resetDisplayText();
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    const std::string &editText() const { return m_editText; }
    void setEditText(const std::string &text);
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);
    bool isPressed() const { return m_pressed; }
    bool isDown() const;
    VelSkivPopup *popup() const { return m_popup.data(); }
    void setPopup(VelSkivPopup *popup);
    VelSkivItem *indicator() const { return m_indicator; }
    void setIndicator(VelSkivItem *indicator);
    double implicitIndicatorWidth() const { return m_indicator ? m_indicator->implicitWidth() : 0; }
    double implicitIndicatorHeight() const { return m_indicator ? m_indicator->implicitHeight() : 0; }
    VelSkivValidator *validator() const { return m_validator.data(); }
    void setValidator(VelSkivValidator *validator);
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);
    bool selectTextByMouse() const { return m_selectTextByMouse; }
    void setSelectTextByMouse(bool select);

    // The text of entry index, empty outside the model.
    std::string textAt(int index) const;
    // The first entry whose text is text, or -1.
    int find(const std::string &text) const;

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_COMBO_BOX_SIGNALS(X)                                 \
    X(ModelChanged, modelChanged)                                     \
    X(DelegateChanged, delegateChanged)                               \
    X(CountChanged, countChanged)                                     \
    X(CurrentIndexChanged, currentIndexChanged)                       \
    X(HighlightedIndexChanged, highlightedIndexChanged)               \
    X(TextRoleChanged, textRoleChanged)                               \
    X(CurrentTextChanged, currentTextChanged)                         \
    X(DisplayTextChanged, displayTextChanged)                         \
    X(EditableChanged, editableChanged)                               \
    X(EditTextChanged, editTextChanged)                               \
    X(FlatChanged, flatChanged)                                       \
    X(PressedChanged, pressedChanged)                                 \
    X(DownChanged, downChanged)                                       \
    X(PopupChanged, popupChanged)                                     \
    X(IndicatorChanged, indicatorChanged)                             \
    X(ImplicitIndicatorWidthChanged, implicitIndicatorWidthChanged)   \
    X(ImplicitIndicatorHeightChanged, implicitIndicatorHeightChanged) \
    X(ValidatorChanged, validatorChanged)                             \
    X(InputMethodHintsChanged, inputMethodHintsChanged)               \
    X(SelectTextByMouseChanged, selectTextByMouseChanged)             \
    X(Activated, activated, VEL_SIGNAL_PARAMETERS(int), "index")      \
    X(Highlighted, highlighted, VEL_SIGNAL_PARAMETERS(int), "index")  \
    X(Accepted, accepted)
    enum Signal { VEL_SKIV_COMBO_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void keyPressEvent(VelSkivKeyEvent *event) override;
    void inputMethodEvent(VelSkivInputMethodEvent *event) override;

    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    VelSkivListView *popupList() const;
    bool isPopupVisible() const;
    // Runs change, then notifies `down` when it differs.
    template <class Update>
    void updatingDown(Update change);
    void setPressed(bool pressed);
    void togglePopup();
    void popupVisibilityChanged();
    void setHighlightedIndex(int index);
    // Makes index current as the user does: notifies activated for an entry, and closes the popup.
    void activate(int index);
    void wireEntry(VelSkivItem *item);
    // Keeps the indices within the entries after the model or its count changed.
    void followCount();
    // Follows the entries of a list model as the model.
    void followListModel();
    void updateCurrentText();
    void updateIndicatorSize();
    bool forwardsEditing() const { return m_editable && contentItem(); }
    void contentTextChanged();
    void followContentItem();

    VelVariant m_model;
    VelSkivDelegateModel *m_delegateModel;
    VelPointer<VelMorlComponent> m_delegate; // the delegate model's once the popup has opened
    bool m_entriesMade = false;
    int m_count = 0;
    int m_currentIndex = -1;
    int m_requestedIndex = -1; // until completion
    bool m_indexSet = false;   // else the first entry is current
    int m_highlightedIndex = -1;
    std::string m_textRole;
    mutable std::string m_reportedRole; // a role already reported as missing
    std::string m_currentText;
    std::optional<std::string> m_displayText;
    std::string m_editText;
    bool m_editable = false;
    bool m_flat = false;
    bool m_pressed = false;
    bool m_selectTextByMouse = true;
    int m_inputMethodHints = 0;
    VelPointer<VelSkivValidator> m_validator;
    VelPointer<VelSkivPopup> m_popup;
    VelConnection m_popupConnection;
    VelConnection m_contentConnection;
    VelConnection m_listModelConnections[2];
    VelSkivItem *m_indicator = nullptr;
    double m_indicatorSize[2] = {0, 0};
};
