#pragma once

#include <velk/skiv/text.h>

// The text a text field or text area shows while it is empty (`PlaceholderText` of VelkSkiv.Controls.impl):
// a Text that its control places and styles, under a type of its own so that a tree tells it from the
// edited text.
class VEL_EXPORT VelSkivPlaceholderText : public VelSkivText
{
    VEL_OBJECT(VelSkivPlaceholderText)

public:
    explicit VelSkivPlaceholderText(VelSkivItem *parent = nullptr);
    ~VelSkivPlaceholderText() override;
};
