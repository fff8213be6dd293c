#pragma once

#include <velk/controls/pane.h>

// The frame template (`Frame`): a pane that its look draws a border around.
class VEL_EXPORT VelSkivFrame : public VelSkivPane
{
    VEL_OBJECT(VelSkivFrame)

public:
    explicit VelSkivFrame(VelSkivItem *parent = nullptr);
    ~VelSkivFrame() override;

protected:
    VelSkivFrame(VelSkivTheme::Scope fontScope, VelSkivItem *parent);
};
