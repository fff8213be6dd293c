#pragma once

#include <velk/controls/button.h>

// The tool button template (`ToolButton`): a push button meant for tool bars, flat or highlighted as any
// button, in the theme's button font. Its looks come from the style; it adds no behaviour of its own.
class VEL_EXPORT VelSkivToolButton : public VelSkivButton
{
    VEL_OBJECT(VelSkivToolButton)

public:
    explicit VelSkivToolButton(VelSkivItem *parent = nullptr);
    ~VelSkivToolButton() override;
};
