#pragma once

#include <velk/skiv/item.h>
#include <velk/skiv/namespace.h>

// Places its visible child items side by side, `spacing` apart: left to right, or from its right edge to
// the left when its layout direction is right to left (a mirrored layout swaps the two). Its implicit size
// holds them all. A Repeater among them takes no place; its items do. It lays them out once per batch of changes, as a polish (VelSkivItem::polish()).
class VEL_EXPORT VelSkivRow : public VelSkivItem, private VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivRow)

public:
    explicit VelSkivRow(VelSkivItem *parent = nullptr);
    ~VelSkivRow() override;

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    VelSkivNamespace::LayoutDirection layoutDirection() const { return m_direction; }
    void setLayoutDirection(VelSkivNamespace::LayoutDirection direction);
    VelSkivNamespace::LayoutDirection effectiveLayoutDirection() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ROW_SIGNALS(X)                       \
    X(SpacingChanged, spacingChanged)                 \
    X(LayoutDirectionChanged, layoutDirectionChanged) \
    X(EffectiveLayoutDirectionChanged, effectiveLayoutDirectionChanged)
    enum Signal { VEL_SKIV_ROW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void itemChange(Change change, VelSkivItem *other) override;
    void geometryChange(unsigned changed) override;
    void updatePolish() override;

private:
    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemVisibilityChanged(VelSkivItem *item) override;

    double m_spacing = 0;
    VelSkivNamespace::LayoutDirection m_direction = VelSkivNamespace::LeftToRight;
};
