#pragma once

#include <velk/object.h>
#include <velk/skiv/path_view.h>

class VelSkivTumbler;

// The tumbler's content item (`TumblerView` of VelkSkiv.Controls.impl): a path view that shows its tumbler's
// entries, visibleItemCount + 1 to the path's length with the current one in the middle, each item as wide as
// the view and as high as the tumbler's available height over visibleItemCount, and that tells each item's
// attached Tumbler object its tumbler and its displacement. The tumbler it is the content item of drives its
// count of items, its wrapping and its current index; elsewhere it is a plain path view.
class VEL_EXPORT VelSkivTumblerView : public VelSkivPathView
{
    VEL_OBJECT(VelSkivTumblerView)

public:
    explicit VelSkivTumblerView(VelSkivItem *parent = nullptr);
    ~VelSkivTumblerView() override;

    VelSkivTumbler *tumbler() const { return m_tumbler.data(); }
    // Called by the tumbler whose content item the view becomes (null: that it no longer is).
    void setTumbler(VelSkivTumbler *tumbler);

protected:
    void placingItem(VelSkivItem *item, int index, double displacement) override;
    void geometryChange(unsigned changed) override;

private:
    VelPointer<VelSkivTumbler> m_tumbler;
};
