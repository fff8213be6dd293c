/*
 * Joins the text edit to the shared text control layer, whose members velSkivTextControlMembers
 * adds to the builder before the meta object is built.
 */
#include <velk/controls/text_area.h>

const VelMetaObject VelSkivTextArea::staticMetaObject =
    velSkivTextControlMembers(
        VelMetaObjectBuilder<VelSkivTextArea>("VelSkivTextArea", &VelSkivTextEdit::staticMetaObject)
            .signals({VEL_SKIV_TEXT_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)}))
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTextArea, VelSkivTextEdit)

VelSkivTextArea::VelSkivTextArea(VelSkivItem *parent) : VelSkivTextControl(parent) {}

VelSkivTextArea::~VelSkivTextArea() = default;
