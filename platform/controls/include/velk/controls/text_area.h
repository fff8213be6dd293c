#pragma once

#include <velk/skiv/text_edit.h>
#include <velk/controls/text_control.h>

// The multi-line text input control (`TextArea` of VelkSkiv.Templates): the generic TextEdit item with what a style
// dresses a control with (velk/controls/text_control.h).
class VEL_EXPORT VelSkivTextArea : public VelSkivTextControl<VelSkivTextEdit, VelSkivTextArea>
{
    VEL_OBJECT(VelSkivTextArea)

public:
    explicit VelSkivTextArea(VelSkivItem *parent = nullptr);
    ~VelSkivTextArea() override;
};
