#pragma once

#include <velk/skiv/editable_text.h>
#include <velk/skiv/validator.h>

// A single line of editable text. Its content is the text with the composition text at the cursor, one line
// high in the font; the implicit size is the content's. With a validator, an edit that would make the text
// invalid is refused and the text stays as it was; `acceptableInput` tells whether the text is acceptable (a
// text set by a document or script is taken as it is, and judged). Return and Enter emit `accepted` when the
// text is acceptable and go on to the parent.
class VEL_EXPORT VelSkivTextInput : public VelSkivEditableText
{
    VEL_OBJECT(VelSkivTextInput)

public:
    explicit VelSkivTextInput(VelSkivItem *parent = nullptr);
    ~VelSkivTextInput() override;

    VelSkivValidator *validator() const { return m_validator.data(); }
    void setValidator(VelSkivValidator *validator);
    bool hasAcceptableInput() const { return m_acceptable; }
    int inputMethodHints() const { return m_inputMethodHints; }
    void setInputMethodHints(int hints);

protected:
#define VEL_SKIV_TEXT_INPUT_SIGNALS(X)                  \
    X(ValidatorChanged, validatorChanged)               \
    X(AcceptableInputChanged, acceptableInputChanged)   \
    X(InputMethodHintsChanged, inputMethodHintsChanged) \
    X(Accepted, accepted)
    enum Signal { VEL_SKIV_TEXT_INPUT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void layoutText() override;
    void layoutEdit(std::size_t from, std::string_view removed, std::string_view inserted) override;
    void layoutPreedit() override;
    bool refusesEdit(const VelSkivTextEditor::Edit &edit) const override;
    void textChange() override { judge(); }
    void keyPressEvent(VelSkivKeyEvent *event) override;

private:
    void judge();
    void updateContentSize();

    VelPointer<VelSkivValidator> m_validator;
    VelConnection m_validatorConnections[2]; // its changed and destroyed signals
    double m_textAdvance = 0;                // of the text alone, kept up to date edit by edit
    int m_inputMethodHints = 0;
    bool m_acceptable = true;
};
