#pragma once

#include <velk/skiv/animation.h>
#include <velk/skiv/item.h>

// What the Estrel painted items with a looping animation (the busy indicator's, the indeterminate progress
// bar's) have in common. Nothing is drawn, so where the loop stands is kept as the read-only `phase`, from 0
// up to 1 in each period. The loop runs on the clock of the engine that made the item, and only while the
// item is visible and wants it: a hidden item does no work, and stands at phase 0 until it runs again.
class VEL_EXPORT VelSkivEstrelAnimatedItem : public VelSkivItem
{
    VEL_OBJECT(VelSkivEstrelAnimatedItem)

public:
    ~VelSkivEstrelAnimatedItem() override;

    double phase() const { return m_phase; }

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_ANIMATED_ITEM_SIGNALS(X) X(PhaseChanged, phaseChanged)
    enum Signal { VEL_SKIV_ESTREL_ANIMATED_ITEM_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivEstrelAnimatedItem(double periodMs, double implicitWidth, double implicitHeight, VelSkivItem *parent);

    // Whether the item has something to animate, visible or not.
    virtual bool wantsAnimation() const { return true; }
    // Starts or stops the loop as the item's state now asks; called by a subclass when wantsAnimation() may
    // have changed.
    void updateAnimation();

    void itemChange(Change change, VelSkivItem *other) override;

private:
    void setPhase(double phase);

    double m_period;
    double m_phase = 0;
    VelSkivAnimationTicker m_ticker;
};
