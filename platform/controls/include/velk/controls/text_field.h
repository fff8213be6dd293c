#pragma once

#include <velk/skiv/text_input.h>
#include <velk/controls/text_control.h>

// The single-line text input control (`TextField` of VelkSkiv.Templates): the generic TextInput item with what a style
// dresses a control with (velk/controls/text_control.h).
class VEL_EXPORT VelSkivTextField : public VelSkivTextControl<VelSkivTextInput, VelSkivTextField>
{
    VEL_OBJECT(VelSkivTextField)

public:
    explicit VelSkivTextField(VelSkivItem *parent = nullptr);
    ~VelSkivTextField() override;
};
