/*
 * Joins the text input to the shared text control layer, taking its signals from the common macro
 * and its members from velSkivTextControlMembers.
 */
#include <velk/controls/text_field.h>

const VelMetaObject VelSkivTextField::staticMetaObject =
    velSkivTextControlMembers(
        VelMetaObjectBuilder<VelSkivTextField>("VelSkivTextField", &VelSkivTextInput::staticMetaObject)
            .signals({VEL_SKIV_TEXT_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)}))
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTextField, VelSkivTextInput)

VelSkivTextField::VelSkivTextField(VelSkivItem *parent) : VelSkivTextControl(parent) {}

VelSkivTextField::~VelSkivTextField() = default;
