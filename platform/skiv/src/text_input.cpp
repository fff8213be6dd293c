/*
 * Lays out a single line of text and lets a validator judge it. The validator is asked at two
 * points: refusesEdit() tries a proposed edit on a copy of the text, and judge() rates the current
 * text for acceptableInput, which in turn decides whether Return or Enter emits accepted. The
 * width is a running sum, set by layoutText() and adjusted by layoutEdit(), to which
 * updateContentSize() adds any preedit text.
 */
#include <velk/skiv/text_input.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

const VelMetaObject VelSkivTextInput::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTextInput>("VelSkivTextInput", &VelSkivEditableText::staticMetaObject)
        .signals({VEL_SKIV_TEXT_INPUT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("validator", &VelSkivTextInput::validator, &VelSkivTextInput::setValidator, "validatorChanged")
        .readOnlyProperty("acceptableInput", &VelSkivTextInput::hasAcceptableInput, "acceptableInputChanged")
        .property("inputMethodHints", &VelSkivTextInput::inputMethodHints, &VelSkivTextInput::setInputMethodHints,
                  "inputMethodHintsChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTextInput, VelSkivEditableText)

VelSkivTextInput::VelSkivTextInput(VelSkivItem *parent) : VelSkivEditableText(parent) { layoutText(); }

VelSkivTextInput::~VelSkivTextInput()
{
    for (const VelConnection &connection : m_validatorConnections)
        VelObject::disconnect(connection);
}

void VelSkivTextInput::setValidator(VelSkivValidator *validator)
{
    if (validator == m_validator.data())
        return;
    // The old validator must stop reaching this input before the new one is connected, or its
    // changes would still trigger judge().
    for (const VelConnection &connection : m_validatorConnections)
        VelObject::disconnect(connection);
    m_validator = validator;
    if (validator) {
        m_validatorConnections[0] = VelObject::connect(validator, "changed", this, [this](void **) { judge(); });
        // The validator is gone (it reads null by now): the text is judged without one.
        m_validatorConnections[1] = VelObject::connect(validator, "destroyed", this, [this](void **) {
            judge();
            velEmit(this, ValidatorChanged);
        });
    }
    // Judged before the signal, so that a handler of validatorChanged reads an acceptableInput
    // that already fits the new validator.
    judge();
    velEmit(this, ValidatorChanged);
}

void VelSkivTextInput::setInputMethodHints(int hints)
{
    velUpdateProperty(this, InputMethodHintsChanged, m_inputMethodHints, hints);
}

// Without a validator, any text is acceptable. An Intermediate text is not, though refusesEdit()
// lets it in.
void VelSkivTextInput::judge()
{
    const VelSkivValidator *validator = m_validator.data();
    const bool acceptable = !validator || validator->validate(text()) == VelSkivValidator::Acceptable;
    velUpdateProperty(this, AcceptableInputChanged, m_acceptable, acceptable);
}

// Only an Invalid outcome refuses the edit. Intermediate has to pass, since a text typed key by
// key may become acceptable only at a later key.
bool VelSkivTextInput::refusesEdit(const VelSkivTextEditor::Edit &edit) const
{
    const VelSkivValidator *validator = m_validator.data();
    return validator && validator->validate(editor().applied(edit)) == VelSkivValidator::Invalid;
}

void VelSkivTextInput::layoutText()
{
    if (!isComponentComplete())
        return;
    m_textAdvance = metrics().advance(text());
    updateContentSize();
}

// Builds on the sum left by earlier layouts: with an advance of 50, replacing a part 10 wide by
// one 15 wide gives 55.
void VelSkivTextInput::layoutEdit(std::size_t, std::string_view removed, std::string_view inserted)
{
    if (!isComponentComplete())
        return;
    // Advances add up code point by code point, so the edit alone changes the width.
    const VelSkivTextMetrics &m = metrics();
    m_textAdvance += m.advance(inserted) - m.advance(removed);
    updateContentSize();
}

void VelSkivTextInput::layoutPreedit()
{
    if (isComponentComplete())
        updateContentSize();
}

// The preedit width is added afresh each time and never stored in m_textAdvance, so it can't pile
// up over successive preedit changes.
void VelSkivTextInput::updateContentSize()
{
    const VelSkivTextMetrics &m = metrics();
    const double preedit = preeditText().empty() ? 0 : m.advance(preeditText());
    setContentSize(m_textAdvance + preedit, m.lineHeight());
}

void VelSkivTextInput::keyPressEvent(VelSkivKeyEvent *event)
{
    if (event->key() != VelSkivNamespace::Key_Return && event->key() != VelSkivNamespace::Key_Enter)
        return VelSkivEditableText::keyPressEvent(event);
    if (m_acceptable)
        velEmit(this, Accepted);
    // Return and Enter are ignored whether or not accepted was emitted, and they never reach the
    // base class handler.
    event->ignore();
}
