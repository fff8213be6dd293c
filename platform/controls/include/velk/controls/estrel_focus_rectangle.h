#pragma once

#include <velk/skiv/item.h>

// The Estrel focus frame (`FocusRectangle` of VelkSkiv.Controls.Estrel.impl): a frame inside its own bounds,
// from (0, 0) to its width and height, over the item it is a child of; whoever places it sizes it. Nothing is
// drawn, so whether it would paint is kept as the read-only `painted`: while it is visible and neither its
// width nor its height is 0 or less.
class VEL_EXPORT VelSkivEstrelFocusRectangle : public VelSkivItem
{
    VEL_OBJECT(VelSkivEstrelFocusRectangle)

public:
    explicit VelSkivEstrelFocusRectangle(VelSkivItem *parent = nullptr);
    ~VelSkivEstrelFocusRectangle() override;

    bool isPainted() const { return m_painted; }

protected:
    void itemChange(Change change, VelSkivItem *other) override;
    void geometryChange(unsigned changed) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_FOCUS_RECTANGLE_SIGNALS(X) X(PaintedChanged, paintedChanged)
    enum Signal { VEL_SKIV_ESTREL_FOCUS_RECTANGLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void updatePainted();

    bool m_painted = false;
};
