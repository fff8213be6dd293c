#pragma once

#include <velk/controls/pane.h>

// The tool bar template (`ToolBar`): a pane that holds an application's tools, in the theme's tool bar font.
class VEL_EXPORT VelSkivToolBar : public VelSkivPane
{
    VEL_OBJECT(VelSkivToolBar)

public:
    explicit VelSkivToolBar(VelSkivItem *parent = nullptr);
    ~VelSkivToolBar() override;
};
